// The helpers over the current base's teachers: the wrappers of the teachers' service, their
// logins and passwords (ciphered on their way to the service, never journalled in clear), the
// display texts and the lists.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/VltProfesseur.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "users/VltDroitFonctionnel.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

class VltProfesseur : public BaseCourante {
 protected:
  // What a new teacher refers to: a definitive status, the empty subject, the first built-in
  // rights profile.
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerProfesseurs(*FBase);
    TXiAutorisationProfesseur& Profils = *FBase->Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur Profil;
    Profils.InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    Profils.Creer(Profil);
  }
  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
  TXiAuthentifiant& Logins() { return *FBase->Table<TXiAuthentifiant>(); }
  TypeAuthentifiant LoginDe(Cardinal ANumeroAuthentifiant) { return Logins().Lire(ANumeroAuthentifiant); }
  TypeCoordonnees Adresse(Cardinal AProfesseur) {
    return FBase->Table<TXiCoordonnees>()->Lire(Professeurs().Lire(AProfesseur).NumeroCoordonnees);
  }
};

// Every wrapper's outcome, as one table: true when the service did it; false when it raises (an
// unknown teacher, an operation not built yet), or when the list has no teachers' service.
TEST_F(VltProfesseur, Enveloppes) {
  const Cardinal P = CreerProfesseur(u"Dupont", u"Jean");
  ASSERT_NE(P, 0u);
  EXPECT_NE(Professeurs().Lire(P).NumeroAuthentifiant, 0u);  // his own login record

  TypeCoordonnees C{};
  C.Adresse1 = u"1 rue Haute";
  struct TCas {
    const char* Nom;
    std::function<bool()> Appel;
    bool Attendu;
  } Cas[] = {
      {"Prenom", [&] { return ModifierPrenomProfesseur(P, u"Paul"); }, true},
      {"Prenom inconnu", [&] { return ModifierPrenomProfesseur(9999, u"X"); }, false},
      {"Adresse sans adresse", [&] { return ModifierAdresse2Professeur(P, u"Bat. B"); }, true},
      {"Coordonnees", [&] { return ModifierCoordonneesProfesseur(P, C); }, true},
      {"Adresse", [&] { return ModifierAdresse2Professeur(P, u"Bat. B"); }, true},
      {"Email", [&] { return ModifierEmailProfesseur(P, u"j.dupont@ecole.fr"); }, true},
      {"Indicatif", [&] { return ModifierIndicatifProfesseur(P, u"+33"); }, true},
      {"NUMEN", [&] { return ModifierNUMENProfesseur(P, u"12E0123456ABC"); }, true},
      {"DestinataireInfosParent", [&] { return ModifierDestinataireInfosParentProfesseur(P, true); }, true},
      {"Supprimer inconnu", [&] { return SupprimerProfesseur(9999); }, false},
  };
  for (const TCas& K : Cas) EXPECT_EQ(K.Appel(), K.Attendu) << K.Nom;
  const TypeProfesseur L = Professeurs().Lire(P);
  EXPECT_EQ(L.Prenom, u"Paul");
  EXPECT_EQ(L.NUMEN, u"12E0123456ABC");
  EXPECT_TRUE(L.DestinataireInfosParent);
  EXPECT_EQ(Adresse(P).Adresse1, u"1 rue Haute");
  EXPECT_EQ(Adresse(P).Adresse2, u"Bat. B");
  EXPECT_EQ(Adresse(P).TelephonePortable.Indicatif, u"+33");
  EXPECT_TRUE(Adresse(P).EmailAutorise);

  // A whole record: the teacher keeps his ident; a required reference at 0 is refused.
  ASSERT_TRUE(CreerProfesseurCourant(u"Martin", u"Anne"));
  const Cardinal Martin = Professeurs().Courant().NumeroArticleCourant();
  TypeProfesseur M = Professeurs().Lire(Martin);
  M.Ident = 4242;
  M.Nom = u"Dupond";
  EXPECT_TRUE(ModifierProfesseurCourantSurModele(M, false));
  EXPECT_EQ(Professeurs().Lire(Martin).Nom, u"Dupond");
  EXPECT_NE(Professeurs().Lire(Martin).Ident, 4242u);
  M.NumeroAuthentifiant = 0;
  EXPECT_FALSE(ModifierProfesseurCourantSurModele(M, false));
  EXPECT_NE(Professeurs().Lire(Martin).NumeroAuthentifiant, 0u);

  // The deletion with its cascade. A list without the service refuses and creates nothing.
  EXPECT_TRUE(SupprimerProfesseur(Martin));
  EXPECT_FALSE(Professeurs().ArticleExiste(Martin));
  TSetupBaseXi::SetServices(FBase, nullptr);
  EXPECT_FALSE(ModifierPrenomProfesseur(P, u"Luc"));
  EXPECT_EQ(CreerProfesseur(u"Durand", u"Luc"), 0u);
  EXPECT_FALSE(CreerProfesseurCourant(u"Durand", u"Luc"));
}

// The logins and passwords reach the service ciphered: the records hold them, the lookups find
// the teacher, the shown password is hidden on demand, and no journal line holds a clear text.
TEST_F(VltProfesseur, LoginsEtMotsDePasse) {
  TJournauxEssaiPublies Journaux;
  const Cardinal P = CreerProfesseur(u"Dupont", u"Jean");
  ASSERT_TRUE(GetServiceProfesseur(Liste()) != nullptr);
  GetServiceProfesseur(Liste())->AffecterAuthentifiantInitialDeGenre(P, GAut_ENT);

  TypeLoginCrypte Login, LoginENT;
  Login.SetValeur(u"jdupont");
  LoginENT.SetValeur(u"jean.dupont.ent");
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeur(u"Secret-7");
  ASSERT_TRUE(ModifierLoginInternetProfesseur(P, Login));
  ASSERT_TRUE(ModifierLoginENTProfesseur(P, LoginENT));
  ASSERT_TRUE(ModifierMotDePasseInternetProfesseur(P, MotDePasse, false));
  const TypeProfesseur L = Professeurs().Lire(P);
  EXPECT_EQ(LoginDe(L.NumeroAuthentifiantENT).Login.GetValeur(), u"JEAN.DUPONT.ENT");
  EXPECT_EQ(TProfesseur::GetMotDePasse(P).GetValeur(), u"Secret-7");

  // By login: the own record only.
  EXPECT_EQ(TProfesseur::GetArticleNumeroParLogin(Login), P);
  EXPECT_EQ(TProfesseur::GetArticleNumeroParLogin(LoginENT), 0u);
  Professeurs().Courant().Acceder(0);
  EXPECT_TRUE(AccederProfesseurParLogin(Login));
  EXPECT_EQ(Professeurs().Courant().NumeroArticleCourant(), P);

  // Shown in clear, then hidden whatever the password.
  EXPECT_EQ(TProfesseur::StrMotDePasseInternetAffiche(P), u"Secret-7");
  EXPECT_FALSE(TProfesseur::MasquerMotDePasseInternet(P));
  ASSERT_TRUE(ModifierMotDePasseInternetProfesseur(P, MotDePasse, true));
  EXPECT_EQ(TProfesseur::StrMotDePasseInternetAffiche(P), u"*****");
  EXPECT_TRUE(TProfesseur::MasquerMotDePasseInternet(P));
  EXPECT_EQ(TProfesseur::StrMotDePasseInternetAffiche(9999), u"");
  EXPECT_EQ(TProfesseur::GetMotDePasse(9999).GetValeur(), u"");

  for (const String& E : Journaux->FEntrees)
    for (const char16_t* Clair : {u"jdupont", u"JDUPONT", u"JEAN.DUPONT.ENT", u"Secret-7"})
      EXPECT_EQ(E.find(Clair), String::npos) << StringVersUtf8(E);
}

TEST_F(VltProfesseur, TextesEtListes) {
  TypeCivilite C{};
  C.Ident = 1;
  C.Nom = u"Mme";
  const Cardinal Mme = FBase->Table<TXiCivilite>()->CreerArticleSansControle(C);
  TypeProfesseur Vide{};
  Vide.Ident = 900;
  Professeurs().SetNumeroProfesseurVide(Professeurs().CreerArticleSansControle(Vide));
  const Cardinal Z = CreerProfesseur(u"Zola", u"Emile"), A = CreerProfesseur(u"Arnaud", u"Lise");
  ASSERT_TRUE(ModifierCiviliteProfesseur(A, Mme));
  TypeDiscipline D{};
  D.Ident = 1;
  const Cardinal Lettres = FBase->Table<TXiDiscipline>()->CreerArticleSansControle(D);
  ASSERT_TRUE(ModifierDisciplineProfesseur(Z, Lettres));

  EXPECT_EQ(TProfesseur::GetListeProfesseurs(), (TCardinalDynArray{Z, A}));
  EXPECT_EQ(TProfesseur::GetTableauProfesseursNonHistoriques(), (TCardinalDynArray{A, Z}));
  EXPECT_EQ(TProfesseur::GetNbrProfesseurs(), 2u);
  EXPECT_EQ(TProfesseur::GetListeProfesseurDeDiscipline(Lettres), TCardinalDynArray{Z});

  Professeurs().Courant().Acceder(Z);
  EXPECT_EQ(StrNomProfesseur(A, true, true), u"Mme Arnaud Lise");
  EXPECT_EQ(StrNomProfesseur(Z, true, false), u"Zola");  // no civility: no leading space
  EXPECT_EQ(Professeurs().Courant().NumeroArticleCourant(), Z);
  EXPECT_EQ(StrNomsProfesseurs({A, Z}, false, u" / ", true), u"Arnaud Lise / Zola Emile");
  EXPECT_EQ(GetIdentProfesseurParNomPrenom(u"Arnaud", u"Lise"), Professeurs().Lire(A).Ident);
  EXPECT_EQ(GetIdentProfesseurParNomPrenom(u"Arnaud", u"Anne"), 0u);
  EXPECT_TRUE(ExisteProfesseur(Professeurs().Lire(A).Ident));
  EXPECT_EQ(StrCiviliteProfesseurCourant(), u"Mme");
  EXPECT_FALSE(ExisteProfesseur(77777));
}

// The walk in name order leaves out the index's first entry (the built-in teacher without a
// name), stops when the callback answers true and puts the cursor back; the marks right is the
// teaching-mode flag of the teacher's profile.
TEST_F(VltProfesseur, ParcoursEtSaisieNotes) {
  TypeProfesseur Vide{};
  Vide.Ident = 900;
  Professeurs().SetNumeroProfesseurVide(Professeurs().CreerArticleSansControle(Vide));
  const Cardinal Z = CreerProfesseur(u"Zola", u"Emile"), A = CreerProfesseur(u"Arnaud", u"Lise"),
                 M = CreerProfesseur(u"Martin", u"Paul");
  Professeurs().Courant().Acceder(M);
  std::vector<Cardinal> Vus;
  auto Noter = [&](void*) {
    Vus.push_back(Professeurs().Courant().NumeroArticleCourant());
    return false;
  };
  EXPECT_FALSE(ParcourirProfesseurs(Noter, nullptr));
  EXPECT_EQ(Vus, (std::vector<Cardinal>{A, M, Z}));
  Vus.clear();
  EXPECT_TRUE(ParcourirProfesseurs([&](void* D) { return Noter(D), Vus.size() == 2; }, nullptr));
  EXPECT_EQ(Vus, (std::vector<Cardinal>{A, M}));
  EXPECT_EQ(Professeurs().Courant().NumeroArticleCourant(), M);

  TXiAutorisationProfesseur& Profils = *FBase->Table<TXiAutorisationProfesseur>();
  const Cardinal Sans = CreerProfilProfesseur(*FBase, u"Sans notes"), Avec = CreerProfilProfesseur(*FBase, u"Notes");
  TypeAutorisationProfesseur P = Profils.Lire(Avec);
  P.AutModeEnseignant.SaisieNotes = true;
  P.AutInternet.SaisieNotes = false;
  ASSERT_TRUE(Profils.Modifier(Avec, P));
  P = Profils.Lire(Sans);
  P.AutModeEnseignant.SaisieNotes = false;
  P.AutInternet.SaisieNotes = true;  // another part's flag does not count
  ASSERT_TRUE(Profils.Modifier(Sans, P));
  for (auto [Prof, Profil] : {std::pair{Z, Avec}, std::pair{A, Sans}}) {
    TypeProfesseur T = Professeurs().Lire(Prof);
    T.NumeroAutorisation = Profil;
    ASSERT_TRUE(Professeurs().Modifier(Prof, T));
  }
  EXPECT_TRUE(ProfesseurAutoriseSaisieNotes(Professeurs().Lire(Z).Ident));
  EXPECT_FALSE(ProfesseurAutoriseSaisieNotes(Professeurs().Lire(A).Ident));
  EXPECT_FALSE(ProfesseurAutoriseSaisieNotes(77777));
  EXPECT_FALSE(ProfesseurAutoriseSaisieNotes(900));  // the built-in teacher has no profile
  EXPECT_EQ(Professeurs().Courant().NumeroArticleCourant(), M);
}

// The owner of a teacher-edition base loaded beside the current one: found there by the ident its
// properties keep, then here by his names, else by his ident; an owner missing there raises and
// leaves both numbers at 0.
TEST_F(VltProfesseur, ProprietaireBaseDastrel) {
  TNetBase* NetDastrel = GetListeBases().GetNetBase(2);
  TBaseXiVlt& Dastrel = *GetBaseXiVlt(2);
  PreparerProfesseurs(Dastrel);
  auto ProfDastrel = [&](Cardinal AIdent, const String& ANom, const String& APrenom) {
    TypeProfesseur T{};
    T.Ident = AIdent;
    T.Nom = ANom;
    T.Prenom = APrenom;
    return Dastrel.Table<TXiProfesseur>()->CreerArticleSansControle(T);
  };
  const Cardinal Dupont = CreerProfesseur(u"Dupont", u"Jean"), Autre = CreerProfesseur(u"Durand", u"Luc");
  const Cardinal IdentAutre = Professeurs().Lire(Autre).Ident;
  const Cardinal Homonyme = ProfDastrel(501, u"DUPONT", u"jean"), ParIdent = ProfDastrel(IdentAutre, u"Renommé", u"Luc");
  TParametresPropriete& Propriete = *Dastrel.Parametres<TParametresPropriete>();

  struct TCas {
    Cardinal IdentProprietaire, DansDastrel, Ici;
  } Cas[] = {{501, Homonyme, Dupont}, {IdentAutre, ParIdent, Autre}};
  for (const TCas& K : Cas) {
    Propriete.SetIdentProprietaire(K.IdentProprietaire);
    Cardinal D = 7, V = 7;
    EXPECT_FALSE(TProfesseur::GetNumeroProfesseurProprietaire(NetDastrel, D, V)) << K.IdentProprietaire;
    EXPECT_EQ(D, K.DansDastrel);
    EXPECT_EQ(V, K.Ici);
  }
  Propriete.SetIdentProprietaire(4040);
  Cardinal D = 7, V = 7;
  try {
    TProfesseur::GetNumeroProfesseurProprietaire(NetDastrel, D, V);
    ADD_FAILURE() << "no error raised";
  } catch (const EResultat& E) {
    EXPECT_EQ(const_cast<EResultat&>(E).GetResultat()->GetMessage(), u"Professeur propriétaire non trouvé dans la base Dastrel");
  }
  EXPECT_EQ(D, 0u);
  EXPECT_EQ(V, 0u);
  EXPECT_THROW(TProfesseur::GetNumeroProfesseurProprietaire(nullptr, V), EResultat);
}

// The identity logged in on this program: its number set, "none logged in" following whether one
// is defined, the principal-teacher flags cleared.
TEST_F(VltProfesseur, AuthentifiantCourant) {
  TypeAuthentifiantCourant& A = AuthentifiantCourant();
  const TypeAuthentifiantCourant Avant = A;
  A.Defini = true;
  A.ProfPrincipal = A.ProfPrincipalDe3eme = true;
  InitialiserAuthentifiantCourant(12);
  EXPECT_EQ(GetNumeroAuthentifiantCourant(), 12u);
  EXPECT_FALSE(A.AucunConnecte);
  EXPECT_FALSE(A.ProfPrincipal || A.ProfPrincipalDe3eme);
  A.Defini = false;
  InitialiserAuthentifiantCourant(0);
  EXPECT_TRUE(A.AucunConnecte);
  A = Avant;
}

}  // namespace
}  // namespace test
}  // namespace qv
