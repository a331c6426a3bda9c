// The verifiers of the establishment bases, the login records and the copies of the users
// base's users and groups, each case seeded in a school base and run by the base's verifier,
// without then with correction.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/services/core/ServicesBaseClientServeurServices.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "tests/verify/AideVerificationBase.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_ProfilServeur.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

// Fixture whose base starts with a registered main header and a main establishment base. The
// helpers mostly create records through CreerArticleSansControle or write straight into the stored
// record, because the states under test are ones that the ordinary paths are meant to keep out.
// Verifier and Corriger return the report as text, and the tests compare that text as well as the
// records left in the tables.
class VerificateursEtablissement : public BaseCourante {
 protected:
  // The order matters: the parent's SetUp comes first because the steps after it work on FBase,
  // and the header number is registered before the establishment is completed. EtablissementBase
  // later reads that same number back for NumeroEnteteParDefaut.
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerProfesseurs(*FBase);
    TXiEnteteCP& T = *FBase->ChercherTable<TXiEnteteCP>();
    TypeEnteteCP E;
    T.InitialiserContenu(E);
    E.Ident = 1;
    E.OrigineCreation = OCE_Pre_Principal;
    T.SetNumeroEntetePrincipal(T.CreerArticleSansControle(E));
    CompleterEtablissementPrincipal(*FBase);
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }
  // The search resumes one character after each hit, so overlapping matches count separately: "aa"
  // in "aaa" gives 2. The phrases counted by the tests cannot overlap themselves, so there the
  // result is the plain number of messages.
  static size_t Occurrences(const String& ATexte, const String& AMotif) {
    size_t N = 0;
    for (size_t P = ATexte.find(AMotif); P != String::npos; P = ATexte.find(AMotif, P + 1)) ++N;
    return N;
  }

  TXiAuthentifiant& Logins() { return *FBase->Table<TXiAuthentifiant>(); }
  TXiEtablissementBase& Bases() { return *FBase->Table<TXiEtablissementBase>(); }
  // The establishment base of the fixture given an establishment, then another of that rank.
  Cardinal EtablissementBase(TypeRangEtablissement ARang) {
    TypeEtablissement Et{};
    // The ident comes from the record count before insertion, added to a base of its own: 400 for
    // inspectors, 500 for group copies, 550 for user copies, 600 here and 650 for establishment
    // bases. Seeding 50 or more records with one helper would run into the next range.
    Et.Ident = 600 + FBase->Table<TXiEtablissement>()->NombreArticles();
    // The establishment is created first because the establishment base record stores its number.
    const Cardinal NumeroEt = FBase->Table<TXiEtablissement>()->CreerArticleSansControle(Et);
    TypeEtablissementBase B{};
    B.Ident = 650 + Bases().NombreArticles();
    B.Rang = ARang;
    B.NumeroEtablissement = NumeroEt;
    B.NumeroEnteteParDefaut = FBase->ChercherTable<TXiEnteteCP>()->NumeroEntetePrincipal();
    return Bases().CreerArticleSansControle(B);
  }
  // The record written in place, as an older file could leave it.
  void EcrireEnPlace(Cardinal ANumero, const std::function<void(TypeAuthentifiant&)>& AChangement) {
    // The cast gives write access to the record held by the table itself, so the change goes
    // through none of the table's modification code and the next verification reads it. ANumero
    // must be the number of an existing record.
    auto* A = static_cast<TypeAuthentifiant*>(const_cast<void*>(Logins().ContenuArticle(Logins().GetArticle(ANumero, gaNil))));
    AChangement(*A);
  }
  // Gives the inspector two logins: the caller's, whose connection kind may be wrong on purpose,
  // and a second one of the ENT kind created with GConnex_Academie, the kind expected of
  // inspectors. The fault under test therefore stays on ALogin alone.
  Cardinal Inspecteur(Cardinal ALogin) {
    TXiInspecteurPedagogique& T = *FBase->Table<TXiInspecteurPedagogique>();
    TypeInspecteurPedagogique I;
    T.InitialiserContenu(I);
    I.Ident = 400 + T.NombreArticles();
    I.Nom = u"Inspecteur" + IntToStr(static_cast<Integer>(I.Ident));
    I.NumeroAuthentifiant = ALogin;
    // The login name is built from the ident so that inspectors do not share one: ident 400 gives
    // the name Inspecteur400 and the login Inspecteur400ENT.
    I.NumeroAuthentifiantENT = CreerAuthentifiant(*FBase, I.Nom + u"ENT", GAut_ENT, GConnex_Academie);
    return T.CreerArticleSansControle(I);
  }
};

// Two establishment bases, none the main one: each reports, nothing changes; the only one of
// its table is promoted.
TEST_F(VerificateursEtablissement, EtablissementPrincipal) {
  // The fixture's one, made secondary.
  const Cardinal A = 1;
  // The whole record is read, changed in one field and written back, so the establishment and
  // header links stay intact.
  TypeEtablissementBase Existante = Bases().Lire(A);
  Existante.Rang = Et_Secondaire;
  ASSERT_TRUE(Bases().ModifierArticleSansControle(A, Existante));
  // With A and B both secondary, nothing designates which one to promote, hence two reports and no
  // promotion below.
  const Cardinal B = EtablissementBase(Et_Secondaire);
  const String Corrige = Corriger();
  EXPECT_EQ(Occurrences(Corrige, u"Aucun établissement principal"), 2u) << StringVersUtf8(Corrige);
  EXPECT_EQ(Corrige.find(u"Promotion"), String::npos);
  EXPECT_EQ(Bases().Lire(A).Rang, Et_Secondaire);
  EXPECT_EQ(Bases().Lire(B).Rang, Et_Secondaire);

  Bases().Supprimer(B);
  // The two sentences are searched as one text joined by a line break, so the promotion must
  // directly follow the report that caused it.
  EXPECT_NE(Corriger().find(u"Aucun établissement principal\r\nPromotion de l'établissement secondaire en établissement "
                            u"principal"),
            String::npos);
  EXPECT_EQ(Bases().Lire(A).Rang, Et_Principal);
  // Both the report and the promotion message contain this fragment, so its absence shows that the
  // corrected base raises neither again.
  EXPECT_EQ(Verifier().find(u"établissement principal"), String::npos);
}

// A login shared by a student and a guardian: each gets its own, no longer usable with the
// shared password, marked to be reset, and one journal entry per person naming neither login
// nor password; a login nobody references is deleted.
TEST_F(VerificateursEtablissement, LoginPartageSepareEtLoginOrphelinSupprime) {
  PublierServicesBaseClientServeur();
  // Has to be in place before the correction, since the entries written during it are read back
  // from FEntrees further down.
  TJournauxEssaiPublies Journal;
  const Cardinal E = Eleve(u"Partage");
  const Cardinal Partage = FBase->Table<TXiEleve>()->Lire(E).NumeroAuthentifiant;
  // Copied before the correction, which changes the login records, so that the old password is
  // still at hand for comparison.
  const TypeAuthentifiant Origine = Logins().Lire(Partage);
  const Cardinal R = Responsable(u"Parent");
  TypeResponsable Resp = Responsables().Lire(R);
  // The guardian is pointed at the student's login by overwriting the stored record, not by a
  // table modification. This makes two people reference one login number.
  Resp.NumeroAuthentifiant = Partage;
  *static_cast<TypeResponsable*>(const_cast<void*>(Responsables().ContenuArticle(Responsables().GetArticle(R, gaNil)))) =
      Resp;
  const Cardinal Orphelin = CreerAuthentifiant(*FBase, u"personne", GAut_Dorvan, GConnex_Eleves);

  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"Article est trop référencé !!! Il faut penser à mettre dans le modiferAuthentifiant des tables "
                       u"référencantes pour empêcher le multireferencement (Table TXiAuthentifiant ArticleNumero " +
                       IntToStr(Partage) + u")"),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"Article n'est pas référencé !!! (Table TXiAuthentifiant ArticleNumero " + IntToStr(Orphelin) + u")"),
            String::npos);

  Corriger();
  // Withdrawn before the first ASSERT of the test: a failed ASSERT leaves the function at once and
  // would otherwise leave the services published for the tests that follow.
  RetirerServicesBaseClientServeur();
  EXPECT_FALSE(Logins().ArticleExiste(Orphelin));
  const Cardinal DeLEleve = FBase->Table<TXiEleve>()->Lire(E).NumeroAuthentifiant;
  const Cardinal DuResponsable = Responsables().Lire(R).NumeroAuthentifiant;
  ASSERT_TRUE(Logins().ArticleExiste(DeLEleve));
  ASSERT_TRUE(Logins().ArticleExiste(DuResponsable));
  EXPECT_NE(DeLEleve, DuResponsable);
  // Both logins are checked, so neither person may keep the shared password, even if one of them
  // keeps the original record.
  for (Cardinal L : {DeLEleve, DuResponsable}) {
    const TypeAuthentifiant A = Logins().Lire(L);
    EXPECT_FALSE(A.MotDePasse == Origine.MotDePasse);
    EXPECT_EQ(A.GenreModifMDP, TMMDP_Initialisation);
  }
  size_t Entrees = 0;
  for (const String& L : Journal->FEntrees) {
    // Other journal entries are skipped; only those announcing a reset are counted and searched
    // for the login and password.
    if (L.find(u"mot de passe est à réinitialiser") == String::npos) continue;
    ++Entrees;
    // The search is case sensitive: it rejects the login in capitals, while an entry may still
    // contain the student's name, "Partage".
    EXPECT_EQ(L.find(u"PARTAGE"), String::npos) << StringVersUtf8(L);
    EXPECT_EQ(L.find(u"secret"), String::npos) << StringVersUtf8(L);
  }
  EXPECT_EQ(Entrees, 2u);
  EXPECT_EQ(Verifier().find(u"TXiAuthentifiant ArticleNumero"), String::npos) << StringVersUtf8(Verifier());
}

// The connection kind follows the table of the login's only user.
TEST_F(VerificateursEtablissement, GenreConnexionDeLaTableDeLaPersonne) {
  const Cardinal Profil = CreerProfilPersonnel(*FBase, u"Vie scolaire");
  CreerPersonnelAvecLogin(*FBase, u"Surveillant", u"surv", u"mdp", Profil);
  // The connection kind is part of the search key, so the number must be fetched before the kind
  // is overwritten below.
  const Cardinal DuPersonnel = Logins().ChercherParLogin([] {
    TypeLoginCrypte L;
    L.SetValeur(u"surv");
    return L;
  }(), GAut_Dorvan, GConnex_PersonnelProfs);
  // A result of 0 means no login was found, and the test stops before writing in place with that
  // number.
  ASSERT_NE(DuPersonnel, 0u);
  // Created with the staff kind although an inspector will use it, so this login is wrong from the
  // start and needs no write in place.
  const Cardinal DeLInspecteur = CreerAuthentifiant(*FBase, u"insp", GAut_Dorvan, GConnex_PersonnelProfs);
  Inspecteur(DeLInspecteur);
  EcrireEnPlace(DuPersonnel, [](TypeAuthentifiant& A) { A.GenreConnexion = GConnex_Resp; });

  // Pairs each login with the kind expected after correction: the staff login goes from
  // GConnex_Resp back to GConnex_PersonnelProfs, the inspector's from GConnex_PersonnelProfs to
  // GConnex_Academie.
  const struct {
    Cardinal Login;
    TypeGenreConnexion Attendu;
  } cCas[] = {{DuPersonnel, GConnex_PersonnelProfs}, {DeLInspecteur, GConnex_Academie}};
  const String Texte = Verifier();
  for (const auto& C : cCas)
    EXPECT_NE(Texte.find(u"Auhtentifiant incorrecte (GenreConnexion) (Table TXiAuthentifiant ArticleNumero " +
                         IntToStr(C.Login) + u")"),
              String::npos)
        << StringVersUtf8(Texte);
  Corriger();
  for (const auto& C : cCas) EXPECT_EQ(Logins().Lire(C.Login).GenreConnexion, C.Attendu);
}

// A change date a thousand years ahead is reset to now; the same record with a connection kind
// beyond its range is deleted at the second correction, which the table refuses while a person
// uses the record.
TEST_F(VerificateursEtablissement, ValeursIncoherentes) {
  const TDateTime Maintenant = Now();
  const Cardinal Date = Eleve(u"Date"), Genre = Eleve(u"Genre");
  const Cardinal LoginDate = FBase->Table<TXiEleve>()->Lire(Date).NumeroAuthentifiant;
  const Cardinal LoginGenre = FBase->Table<TXiEleve>()->Lire(Genre).NumeroAuthentifiant;
  // TDateTime counts in days, so 365250 is 1000 years of 365.25 days. Both logins get the date;
  // only the second also gets a bad kind.
  for (Cardinal L : {LoginDate, LoginGenre}) EcrireEnPlace(L, [&](TypeAuthentifiant& A) { A.DateModifMDP = Maintenant + 365250.0; });
  EcrireEnPlace(LoginGenre, [](TypeAuthentifiant& A) {
    const Byte Sept = 7;
    // The raw byte is copied into the field because 7 is not reached through a named value of the
    // enumeration.
    std::memcpy(&A.GenreConnexion, &Sept, 1);
  });
  const String Ligne = u"Auhtentifiant avec valeurs incohérentes (Table TXiAuthentifiant ArticleNumero ";
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(Ligne + IntToStr(LoginDate) + u")"), String::npos) << StringVersUtf8(Texte);
  const String Corrige = Corriger();
  // Traces two passes over one record: the first resets the date and reports a modification, the
  // second still finds the kind out of range and tries to delete, which is refused because the
  // student references the login. The lines must follow each other exactly.
  EXPECT_NE(Corrige.find(Ligne + IntToStr(LoginGenre) + u")\r\nModification article effectuée\r\n" + Ligne +
                         IntToStr(LoginGenre) + u")\r\nSuppression article impossible (Tentative de suppression d'un article référencé)"),
            String::npos)
      << StringVersUtf8(Corrige);
  ASSERT_TRUE(Logins().ArticleExiste(LoginDate));
  // The correction takes its own current time, slightly later than Maintenant, so one day of
  // margin is allowed; the seeded date would exceed it by far.
  EXPECT_LT(Logins().Lire(LoginDate).DateModifMDP, Maintenant + 1.0);
  EXPECT_TRUE(Logins().ArticleExiste(LoginGenre));
}

// The copies of the users base's users and groups against a users base in memory, then without
// any users base.
class VerificateursCopiesUtilisateurs : public VerificateursEtablissement {
 protected:
  void SetUp() override {
    // The extension is registered on top of a complete establishment base and wraps the users base
    // held by FUtilisateurs, which exists since the fixture's construction.
    VerificateursEtablissement::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        TRef<IInterface>(Creer<essai::TGestionBaseUtilisateursEssai>(FUtilisateurs.get()).get()));
  }
  void TearDown() override {
    // Removed before the parent's teardown and before FUtilisateurs is destroyed with the fixture,
    // so the dictionary does not keep an extension built on a dead base. The test without users
    // base has already removed it, so there this call is the second one.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    VerificateursEtablissement::TearDown();
  }
  Cardinal CopieGroupe(const String& ANom, Cardinal AOriginal) {
    TypeCopieGroupeUtilisateur G{};
    G.Ident = 500 + FBase->Table<TXiCopieGroupeUtilisateur>()->NombreArticles();
    G.Nom = ANom;
    G.NumeroOriginal = AOriginal;
    return FBase->Table<TXiCopieGroupeUtilisateur>()->CreerArticleSansControle(G);
  }
  // AOriginal is a user number in the users base, whereas AGroupe is the number of a group copy in
  // the establishment base, not of the original group. 0 stands for no link in either.
  Cardinal Copie(const String& ANom, Cardinal AOriginal, Cardinal AGroupe = 0) {
    TypeCopieUtilisateur U{};
    U.Ident = 550 + FBase->Table<TXiCopieUtilisateur>()->NombreArticles();
    U.Nom = ANom;
    U.NumeroOriginal = AOriginal;
    U.NumeroCopieGroupe = AGroupe;
    return FBase->Table<TXiCopieUtilisateur>()->CreerArticleSansControle(U);
  }
  Cardinal Utilisateur(const String& ANom) {
    TypeUtilisateur U;
    FUtilisateurs->TableUtilisateurs()->InitialiserContenu(U);
    U.NomUtilisateur = ANom;
    U.LoginUtilisateur.SetValeur(ANom);
    return FUtilisateurs->TableUtilisateurs()->Creer(U);
  }
  Cardinal Groupe(const String& ANom) {
    TypeGroupeUtilisateurs G;
    FUtilisateurs->TableGroupesUtilisateurs()->InitialiserContenu(G);
    G.Nom = ANom;
    return FUtilisateurs->TableGroupesUtilisateurs()->Creer(G);
  }
  TXiCopieUtilisateur& Copies() { return *FBase->Table<TXiCopieUtilisateur>(); }

  std::unique_ptr<TBaseXiUtilisateurs> FUtilisateurs = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
};

// A renamed user's copy takes his new name; a copy with neither name nor original is deleted;
// a copy whose user is gone loses its original; a group copy not the user's group's is mended.
TEST_F(VerificateursCopiesUtilisateurs, CopiesRenommeesSupprimeesEtGroupes) {
  const Cardinal Martin = Utilisateur(u"MARTIN"), Durand = Utilisateur(u"DURAND");
  const Cardinal Direction = Groupe(u"Direction"), Profs = Groupe(u"Profs");
  TXiProfilServeur& Profils = *FUtilisateurs->TableProfilsServeur();
  TypeProfilServeur Profil;
  Profils.InitialiserContenu(Profil);
  Profil.Nom = u"Serveur";
  // The assignment below is tied to the current server profile, so that profile must be created
  // and selected first.
  Profils.SetNumeroProfilCourant(Profils.Creer(Profil));
  TypeAffectationUtilisateur A;
  FUtilisateurs->TableAffectationsUtilisateurs()->InitialiserContenu(A);
  A.NumeroProfilServeur = Profils.GetNumeroProfilCourant();
  A.NumeroUtilisateur = Durand;
  A.NumeroGroupeUtilisateurs = Profs;
  FUtilisateurs->TableAffectationsUtilisateurs()->Creer(A);
  const Cardinal CopieDirection = CopieGroupe(u"Direction", Direction), CopieProfs = CopieGroupe(u"Profs", Profs);
  // One fault per copy: a name differing from the user's, an empty name with no original, and an
  // original number, 999, that matches no user created here.
  const Cardinal Renomme = Copie(u"MARTINE", Martin), Vide = Copie(u"", 0), Disparu = Copie(u"X", 999);
  // Durand is assigned to Profs, but his copy points to the copy of Direction.
  const Cardinal MauvaisGroupe = Copie(u"DURAND", Durand, CopieDirection);

  const String Texte = Verifier();
  for (const String& L : {u"La copie utilisateur n°" + IntToStr(Renomme) + u" a un champ nom pas à jour.",
                          u"La copie utilisateur n°" + IntToStr(Vide) + u" a un champ nom non renseigné.",
                          u"NumeroOriginal incorrect (Table TXiCopieUtilisateur ArticleNumero " + IntToStr(Disparu) + u")",
                          u"La copie utilisateur n°" + IntToStr(MauvaisGroupe) + u" a un champ NumeroCopieGroupe pas à jour."})
    EXPECT_NE(Texte.find(L), String::npos) << StringVersUtf8(L) << "\n" << StringVersUtf8(Texte);
  Corriger();
  EXPECT_EQ(Copies().Lire(Renomme).Nom, u"MARTIN");
  EXPECT_FALSE(Copies().ArticleExiste(Vide));
  EXPECT_EQ(Copies().Lire(Disparu).NumeroOriginal, 0u);
  // The expected value is reached in three steps: Durand's assignment gives Profs, the group copy
  // whose original is Profs is CopieProfs, and its number replaces CopieDirection.
  EXPECT_EQ(Copies().Lire(MauvaisGroupe).NumeroCopieGroupe, CopieProfs);
  EXPECT_EQ(Verifier().find(u"TXiCopie"), String::npos);
}

// Without users base one line, and the linked copies kept as they are.
TEST_F(VerificateursCopiesUtilisateurs, SansBaseDesUtilisateursUneLigne) {
  const Cardinal Disparu = Copie(u"MARTINE", 999);
  CopieGroupe(u"Direction", 998);
  // Withdrawn after the copies are seeded and before the correction, so the verifier meets linked
  // copies with nothing to compare them to.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  const String Corrige = Corriger();
  EXPECT_EQ(Occurrences(Corrige, u"Base des utilisateurs indisponible"), 1u) << StringVersUtf8(Corrige);
  // Even with a user copy and a group copy both pointing to unknown originals, the copy tables may
  // be named only once in the report.
  EXPECT_EQ(Occurrences(Corrige, u"TXiCopie"), 1u) << StringVersUtf8(Corrige);
  // With a users base present, the same unknown original would be reset to 0, as the previous test
  // shows; here it must survive, since its absence cannot be established.
  EXPECT_EQ(Copies().Lire(Disparu).NumeroOriginal, 999u);
  EXPECT_EQ(Copies().Lire(Disparu).Nom, u"MARTINE");
}

}  // namespace
}  // namespace test
}  // namespace qv
