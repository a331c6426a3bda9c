/*
 * Checks the user, group, profile, account and assignment tables through the accessors and
 * creation helpers inherited from a shared database fixture. The first tests create just the
 * articles they need, while the later ones start from the set that DroitsUtilisateurs builds in
 * SetUp. Rights are asked of Affectations(), whose answers depend on the stored assignments and
 * also on built-in numbers registered in the users and groups tables. Those numbers are set apart
 * from the articles, so creating a supervisor or an administration group is not enough to give it
 * its role. Number 0 stands for no article throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/users/AideBaseUtilisateurs.h"
#include "tables/XiCS.h"

namespace qv {
namespace {

using essai::BaseUtilisateursEssai;
using TablesUtilisateurs = BaseUtilisateursEssai;

// The login index compares logins deciphered and without case: a login typed in lower case
// with blanks around it is the supervisor's "SPR", whatever bytes the ciphering drew.
TEST_F(TablesUtilisateurs, LeLoginEstUneCleSansCasseNiBlancs) {
  const Cardinal LSuperviseur = CreerUtilisateur(u"Superviseur", u"SPR");
  // The tab and blanks are dropped on both sides and case is ignored, so the typed text reduces to
  // the same key as "SPR".
  EXPECT_EQ(Utilisateurs().ChercherParLoginEnClair(u" \tspr  "), LSuperviseur);
  // This lookup takes an already ciphered login, ciphered here separately from the stored one, so
  // the match has to come from the deciphered text.
  TypeLoginCrypte LLogin;
  LLogin.SetValeur(u"Spr");
  EXPECT_EQ(Utilisateurs().ChercherParLogin(LLogin), LSuperviseur);
  // A prefix is not a match: "SP" against "SPR" gives 0.
  EXPECT_EQ(Utilisateurs().ChercherParLoginEnClair(u"SP"), 0u);
  EXPECT_EQ(Utilisateurs().ChercherParNom(u"Superviseur"), LSuperviseur);
  EXPECT_EQ(Utilisateurs().ChercherParNom(u"Personne"), 0u);
  // The same login ciphered again is the same key of the unique index.
  EXPECT_THROW(CreerUtilisateur(u"Autre", u" spr"), EExceptionCreationImpossible);
}

TEST_F(TablesUtilisateurs, ValeursParDefaut) {
  TypeUtilisateur LUtilisateur;
  // Both flags start opposite to their expected defaults, so the checks below prove that
  // ReinitialiserContenu overwrites them and does not merely keep what was there.
  LUtilisateur.AdminPotentiel = false;
  LUtilisateur.MDPModifiable = true;
  Utilisateurs().ReinitialiserContenu(&LUtilisateur);
  EXPECT_TRUE(LUtilisateur.AdminPotentiel);
  EXPECT_FALSE(LUtilisateur.MDPModifiable);
  EXPECT_EQ(LUtilisateur.GenreUtilisateur, GU_Standard);
  EXPECT_TRUE(LUtilisateur.Synchronise);
  // The empty login and password are ciphered, not left as zero bytes.
  EXPECT_NE(LUtilisateur.LoginUtilisateur, TypeLoginCrypte{});
  EXPECT_EQ(LUtilisateur.LoginUtilisateur.GetValeur(), u"");
  EXPECT_EQ(LUtilisateur.MotDePasse.GetValeur(), u"");

  TypeGroupeUtilisateurs LGroupe;
  Groupes().ReinitialiserContenu(&LGroupe);
  EXPECT_EQ(LGroupe.Autorisations, GA_Modif);
  // The delay is filled in even though automatic disconnection is off, so a non-zero delay does
  // not mean that the feature is active.
  EXPECT_EQ(LGroupe.DelaiDeconnexion, 900u);
  EXPECT_FALSE(LGroupe.DeconnexionAuto);
  EXPECT_TRUE(LGroupe.Droits.empty());
  EXPECT_TRUE(LGroupe.Synchronise);

  TypeProfilServeur LProfil;
  LProfil.Iconifier = true;
  Profils().ReinitialiserContenu(&LProfil);
  EXPECT_FALSE(LProfil.Iconifier);
  EXPECT_TRUE(LProfil.Synchronise);

  TypeAffectationUtilisateur LAffectation;
  Affectations().ReinitialiserContenu(&LAffectation);
  EXPECT_TRUE(LAffectation.Synchronise);
  TypeDozeZod LCompte;
  DozeZod().ReinitialiserContenu(&LCompte);
  EXPECT_TRUE(LCompte.Synchronise);
  EXPECT_EQ(LCompte.Etat, ELE_DemandeCreation);
}

// Follows three states: no supervisor registered, a supervisor whose password is still empty, then
// one with a password. The first two both answer false, so false does not tell them apart.
TEST_F(TablesUtilisateurs, SuperviseurAMotDePasse) {
  EXPECT_FALSE(Utilisateurs().SuperviseurAMotDePasse());
  const Cardinal LSuperviseur = CreerUtilisateur(u"Superviseur", u"SPR");
  // The name "Superviseur" carries no meaning for the table; this number is what designates him.
  Utilisateurs().SetNumeroSuperviseur(LSuperviseur);
  EXPECT_FALSE(Utilisateurs().SuperviseurAMotDePasse());
  // L is a local copy, so the new password counts only once Modifier has written it back.
  TypeUtilisateur L = Utilisateurs().Lire(LSuperviseur);
  L.MotDePasse.SetValeur(u"secret");
  Utilisateurs().Modifier(LSuperviseur, L);
  EXPECT_TRUE(Utilisateurs().SuperviseurAMotDePasse());
}

TEST_F(TablesUtilisateurs, ComptesDozeZod) {
  const Cardinal LCompte = CreerDozeZod(u"a@exemple.fr");
  TypeDozeZod L = DozeZod().Lire(LCompte);
  L.Guid = u"{G}";
  L.Etat = ELE_Normal;
  DozeZod().Modifier(LCompte, L);
  EXPECT_EQ(DozeZod().EmailDe(LCompte), u"a@exemple.fr");
  EXPECT_EQ(DozeZod().GuidDe(LCompte), u"{G}");
  EXPECT_EQ(DozeZod().EtatDe(LCompte), ELE_Normal);
  // Tries 0 and the number just after the sole account created here. The three getters answer with
  // defaults for a missing account and do not throw.
  for (Cardinal LAbsent : {0u, LCompte + 1}) {
    EXPECT_EQ(DozeZod().EmailDe(LAbsent), u"");
    EXPECT_EQ(DozeZod().GuidDe(LAbsent), u"");
    // A missing account reports the same state as a freshly reset one, so the state alone cannot
    // show whether the account exists.
    EXPECT_EQ(DozeZod().EtatDe(LAbsent), ELE_DemandeCreation);
  }
}

// Built-in users and groups, and assignments of one profile (and none in a second one).
class DroitsUtilisateurs : public BaseUtilisateursEssai {
 protected:
  // Groups, profiles and users come before the assignments because Affecter refuses a reference to
  // an article that does not exist.
  void SetUp() override {
    FAdministration = CreerGroupe(u"Administration", GA_Admin);
    FConsultation = CreerGroupe(u"Consultation", GA_Consult);
    FModification = CreerGroupe(u"Modification", GA_Modif);
    Groupes().SetNumeroGroupeAdministration(FAdministration);
    FProfil = CreerProfil(u"Principal", u"49300");
    FAutreProfil = CreerProfil(u"Second", u"49301");
    FSuperviseur = CreerUtilisateur(u"Superviseur", u"SPR");
    FInvite = CreerUtilisateur(u"Invité", u"INV");
    FAdmin = CreerUtilisateur(u"Admin", u"ADM");
    FModifieur = CreerUtilisateur(u"Modifieur", u"MOD");
    FSansAffectation = CreerUtilisateur(u"Seul", u"SEUL");
    Utilisateurs().SetNumeroSuperviseur(FSuperviseur);
    Utilisateurs().SetNumeroInvite(FInvite);
    // These two assignments contradict the built-in roles on purpose: the supervisor is placed in
    // the consultation group and the guest in the administration group, so the tests can tell a
    // role from an assignment.
    Affecter(FProfil, FSuperviseur, FConsultation);
    Affecter(FProfil, FInvite, FAdministration);
    Affecter(FProfil, FAdmin, FAdministration);
    Affecter(FProfil, FModifieur, FModification);
    // One user may have a different group in each profile; the unique key is the pair of profile
    // and user.
    Affecter(FAutreProfil, FModifieur, FConsultation);
  }
  Cardinal FAdministration = 0, FConsultation = 0, FModification = 0, FProfil = 0, FAutreProfil = 0;
  Cardinal FSuperviseur = 0, FInvite = 0, FAdmin = 0, FModifieur = 0, FSansAffectation = 0;
};

TEST_F(DroitsUtilisateurs, GroupeAutorisationEtAdministrateur) {
  // One row per user and profile pair, with the three answers expected for it. Groupe 0 means that
  // no group applies, and the authorisation then falls back to GA_Consult.
  struct TCas {
    const char* Nom;
    Cardinal Utilisateur, Profil, Groupe;
    TypeGenreAutorisation Autorisation;
    bool Administrateur;
  };
  const std::vector<TCas> LCas = {
      // The supervisor's group is the administration group, whatever his assignment says and
      // where he has none.
      {"superviseur", FSuperviseur, FProfil, FAdministration, GA_Admin, true},
      {"superviseur sans affectation", FSuperviseur, FAutreProfil, FAdministration, GA_Admin, true},
      // The guest is never an administrator.
      {"invité", FInvite, FProfil, FAdministration, GA_Admin, false},
      {"administrateur", FAdmin, FProfil, FAdministration, GA_Admin, true},
      {"modifieur", FModifieur, FProfil, FModification, GA_Modif, false},
      {"modifieur second profil", FModifieur, FAutreProfil, FConsultation, GA_Consult, false},
      {"sans affectation", FSansAffectation, FProfil, 0, GA_Consult, false},
      {"administrateur sans affectation", FAdmin, FAutreProfil, 0, GA_Consult, false},
      {"inexistant", 99, FProfil, 0, GA_Consult, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The three answers are checked separately because they can disagree: the guest gets the
    // administration group and GA_Admin, yet EstAdministrateur is false for him.
    EXPECT_EQ(Affectations().NumeroGroupeDeUtilisateur(C.Utilisateur, C.Profil), C.Groupe);
    EXPECT_EQ(Affectations().AutorisationDeUtilisateur(C.Utilisateur, C.Profil), C.Autorisation);
    EXPECT_EQ(Affectations().EstAdministrateur(C.Utilisateur, C.Profil), C.Administrateur);
  }
  TypeGroupeUtilisateurs LGroupe;
  // The group comes back twice, as the returned number and as the article copied into LGroupe.
  EXPECT_EQ(Affectations().GroupeDeUtilisateur(FModifieur, FProfil, LGroupe), FModification);
  EXPECT_EQ(LGroupe.Nom, u"Modification");
  EXPECT_TRUE(Groupes().EstGroupeAdmin(FAdministration));
  EXPECT_FALSE(Groupes().EstGroupeAdmin(FModification));
  // An unknown group number throws here, whereas an unknown user in the table above quietly gets
  // group 0 and GA_Consult.
  EXPECT_THROW(Groupes().EstGroupeAdmin(99), EExceptionArticleInexistant);
  EXPECT_EQ(Groupes().ChercherParNom(u"Consultation"), FConsultation);
}

// Without an administration group the supervisor only consults; without a supervisor, number 0
// (nobody) is not taken for him.
TEST_F(DroitsUtilisateurs, SansGroupeAdministrationNiSuperviseur) {
  Groupes().SetNumeroGroupeAdministration(0);
  EXPECT_EQ(Affectations().AutorisationDeUtilisateur(FSuperviseur, FProfil), GA_Consult);
  // Being administrator follows from the supervisor's number, so it survives the loss of the
  // administration group while his authorisation drops.
  EXPECT_TRUE(Affectations().EstAdministrateur(FSuperviseur, FProfil));
  Utilisateurs().SetNumeroSuperviseur(0);
  Utilisateurs().SetNumeroInvite(0);
  // The registered supervisor is now 0 as well, so a bare comparison of numbers would make user 0
  // an administrator.
  EXPECT_FALSE(Affectations().EstAdministrateur(0, FProfil));
  EXPECT_EQ(Affectations().NumeroGroupeDeUtilisateur(0, FProfil), 0u);
}

TEST_F(DroitsUtilisateurs, ListesDAffectations) {
  TypeAffectationUtilisateur L;
  // The profile comes first here and the user second, the reverse of NumeroGroupeDeUtilisateur.
  // Both are Cardinal, so the compiler does not catch a swap.
  const Cardinal LAffectation = Affectations().ChercherAffectation(FAutreProfil, FModifieur, L);
  ASSERT_NE(LAffectation, 0u);
  EXPECT_EQ(L.NumeroGroupeUtilisateurs, FConsultation);
  EXPECT_EQ(Affectations().ChercherAffectation(FAutreProfil, FAdmin, L), 0u);
  EXPECT_EQ(Affectations().AffectationsDeUtilisateur(FModifieur).size(), 2u);
  // The two are the guest and the administrator. The supervisor is not among them, because the
  // list follows stored assignments and ignores his built-in group.
  EXPECT_EQ(Affectations().AffectationsDeGroupe(FAdministration).size(), 2u);
  EXPECT_EQ(Affectations().AffectationsDeProfil(FProfil).size(), 4u);
  EXPECT_EQ(Affectations().AffectationsDeProfil(FAutreProfil), TCardinalDynArray{LAffectation});
  EXPECT_TRUE(Affectations().AffectationsDeUtilisateur(FSansAffectation).empty());
}

// Unique keys, references that must exist, referenced articles that stay.
TEST_F(DroitsUtilisateurs, ClesUniquesEtReferences) {
  // Each refused creation repeats one key and changes the rest, here the name with a new login, so
  // the exception can be traced to that key.
  EXPECT_THROW(CreerUtilisateur(u"Admin", u"AUTRE"), EExceptionCreationImpossible);
  EXPECT_THROW(CreerGroupe(u"Consultation", GA_Modif), EExceptionCreationImpossible);
  EXPECT_THROW(CreerProfil(u"Principal", u"1"), EExceptionCreationImpossible);
  EXPECT_THROW(CreerProfil(u"Troisième", u"49300"), EExceptionCreationImpossible);
  // A different group does not help: this profile and user pair is already assigned.
  EXPECT_THROW(Affecter(FProfil, FAdmin, FConsultation), EExceptionCreationImpossible);
  // In an assignment 0 counts as a missing reference, not as an optional one.
  EXPECT_THROW(Affecter(FAutreProfil, FAdmin, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Affecter(0, FAdmin, FConsultation), EExceptionReferencementInvalide);
  EXPECT_THROW(Affecter(FAutreProfil, 99, FConsultation), EExceptionReferencementInvalide);
  // No account exists yet, so 7 refers to nothing.
  EXPECT_THROW(CreerUtilisateur(u"Lié", u"LIE", 7), EExceptionReferencementInvalide);
  EXPECT_THROW(Utilisateurs().Supprimer(FAdmin), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Groupes().Supprimer(FConsultation), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Profils().Supprimer(FAutreProfil), EExceptionReferencementArticleSurSuppression);
  const Cardinal LCompte = CreerDozeZod(u"b@exemple.fr");
  // The same name and login are accepted now, which shows that the refused creation above left no
  // key behind in the indexes.
  CreerUtilisateur(u"Lié", u"LIE", LCompte);
  EXPECT_THROW(DozeZod().Supprimer(LCompte), EExceptionReferencementArticleSurSuppression);
  // Nothing refers to this user, so he can be deleted where FAdmin could not.
  EXPECT_TRUE(Utilisateurs().Supprimer(FSansAffectation));
}

TEST_F(DroitsUtilisateurs, ArticlesProteges) {
  // The result tells whether the number was newly added; protecting it a second time gives false.
  EXPECT_TRUE(Utilisateurs().AjouterArticleProtege(FSuperviseur));
  EXPECT_FALSE(Utilisateurs().AjouterArticleProtege(FSuperviseur));
  EXPECT_TRUE(Groupes().AjouterArticleProtege(FAdministration));
  EXPECT_FALSE(Utilisateurs().EstModifiable(FSuperviseur));
  EXPECT_FALSE(Utilisateurs().EstSupprimable(FSuperviseur));
  EXPECT_TRUE(Utilisateurs().EstModifiable(FAdmin));
  EXPECT_FALSE(Groupes().EstModifiable(FAdministration));
  EXPECT_FALSE(Groupes().EstSupprimable(FAdministration));
  EXPECT_TRUE(Groupes().EstSupprimable(FModification));

  // Emptying the groups keeps their protected numbers; emptying the users forgets theirs.
  Groupes().Vider();
  // The administration number is forgotten although the protection of that same number stays, so
  // the two are separate state.
  EXPECT_EQ(Groupes().NumeroGroupeAdministration(), 0u);
  EXPECT_FALSE(Groupes().EstSupprimable(FAdministration));
  Utilisateurs().Vider();
  EXPECT_EQ(Utilisateurs().NumeroSuperviseur(), 0u);
  EXPECT_EQ(Utilisateurs().NumeroInvite(), 0u);
  EXPECT_TRUE(Utilisateurs().EstSupprimable(FSuperviseur));
}

// A rolled-back level gives back the users' built-in numbers and protected set and the
// administration group's number, but not the groups' protected set; the current profile comes
// back only in a single-profile server.
TEST_F(DroitsUtilisateurs, EtatAnnuleAvecLeNiveau) {
  TypeTransactionXi LUtilisateurs = Utilisateurs().DebuterTransaction();
  Utilisateurs().SetNumeroSuperviseur(FAdmin);
  // Clearing a number is undone like any other change: the guest comes back as SetUp registered
  // him.
  Utilisateurs().SetNumeroInvite(0);
  Utilisateurs().AjouterArticleProtege(FAdmin);
  LUtilisateurs.Annuler();
  EXPECT_EQ(Utilisateurs().NumeroSuperviseur(), FSuperviseur);
  EXPECT_EQ(Utilisateurs().NumeroInvite(), FInvite);
  EXPECT_TRUE(Utilisateurs().EstSupprimable(FAdmin));

  TypeTransactionXi LGroupes = Groupes().DebuterTransaction();
  Groupes().SetNumeroGroupeAdministration(FModification);
  Groupes().AjouterArticleProtege(FModification);
  LGroupes.Annuler();
  EXPECT_EQ(Groupes().NumeroGroupeAdministration(), FAdministration);
  EXPECT_FALSE(Groupes().EstSupprimable(FModification));

  for (bool LMonoProfil : {false, true}) {
    SCOPED_TRACE(LMonoProfil);
    Profils().SetMonoProfil(LMonoProfil);
    // Set again on each pass because the first one ends with FAutreProfil current; without this,
    // the single-profile pass would restore FAutreProfil and not FProfil.
    Profils().SetNumeroProfilCourant(FProfil);
    TypeTransactionXi LProfils = Profils().DebuterTransaction();
    Profils().SetNumeroProfilCourant(FAutreProfil);
    LProfils.Annuler();
    EXPECT_EQ(Profils().GetNumeroProfilCourant(), LMonoProfil ? FProfil : FAutreProfil);
  }
  Profils().Vider();
  EXPECT_EQ(Profils().GetNumeroProfilCourant(), 0u);

  // A committed level keeps the changes, and the articles' own rollback still works.
  TypeTransactionXi LValide = Utilisateurs().DebuterTransaction();
  Utilisateurs().SetNumeroSuperviseur(FAdmin);
  CreerUtilisateur(u"Nouveau", u"NEW");
  LValide.Valider();
  EXPECT_EQ(Utilisateurs().NumeroSuperviseur(), FAdmin);
  // The user created inside the level is still found by name after Valider.
  EXPECT_NE(Utilisateurs().ChercherParNom(u"Nouveau"), 0u);
}

}  // namespace
}  // namespace qv
