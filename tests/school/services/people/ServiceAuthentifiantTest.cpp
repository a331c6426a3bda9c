// The login records' service, called through its proxy list over a school base whose students
// have their service and the other people stand-ins: deleting a record held by a person gives that person a new one
// first (and undoes everything when a step fails), moving a person onto another record, the
// hexadecimal setters, the clock's date, and no clear login or password in the journal.
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServiceAuthentifiant.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/school/services/people/AideServicesEleves.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "store/ResultatsNetXi.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

constexpr TDateTime CMaintenant = 46000.5;

class ServiceAuthentifiant : public ::testing::Test {
 protected:
  void SetUp() override {
    FAncienneHorloge = DefinirHorloge([] { return CMaintenant; });
    test::PreparerEleves(*FBase);
    CreerServicesPersonnes(&FEnvironnement.FListe, nullptr, FBase.get());
    Creer<TServiceAuthentifiant>(&FEnvironnement.FListe, FBase.get(), &FLogins);
    FService = GetServiceAuthentifiant(&FEnvironnement.FListe);
    ASSERT_TRUE(FService);
  }
  void TearDown() override { DefinirHorloge(FAncienneHorloge); }

  Cardinal Login(const String& ALogin, TypeGenreAuthentifiant AGenre = GAut_Dorvan,
                 TypeGenreConnexion AConnexion = GConnex_Eleves, const String& AMotDePasse = u"") {
    TypeAuthentifiant A;
    FLogins.InitialiserAuthentifiant(AGenre, AConnexion, A);
    A.Login.SetValeur(ALogin);
    A.MotDePasse.SetValeur(AMotDePasse);
    Cardinal N = 0;
    FService->Creer(A, N);
    return N;
  }
  Cardinal Eleve(const char16_t* ANom, const char16_t* APrenom, Cardinal APropre, Cardinal AENT, Cardinal ACAS = 0) {
    TypeEleve E;
    test::TableEleves(*FBase)->InitialiserContenu(E);
    E.Nom = ANom;
    E.Prenom = APrenom;
    E.InfoNaissance.Date = 40000 + test::TableEleves(*FBase)->NombreArticles();
    E.NumeroAuthentifiant = APropre;
    E.NumeroAuthentifiantENT = AENT;
    E.NumeroAuthentifiantCAS = ACAS;
    return test::TableEleves(*FBase)->Creer(E);
  }
  Cardinal Inspecteur(Cardinal APropre, Cardinal AENT) {
    TypeInspecteurPedagogique I;
    FBase->Table<TXiInspecteurPedagogique>()->InitialiserContenu(I);
    I.Nom = u"Roux";
    I.Prenom = u"Paul";
    I.NumeroAuthentifiant = APropre;
    I.NumeroAuthentifiantENT = AENT;
    return FBase->Table<TXiInspecteurPedagogique>()->Creer(I);
  }
  TypeAuthentifiant Lire(Cardinal ANumero) { return FLogins.Lire(ANumero); }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAuthentifiant& FLogins = *FBase->Table<TXiAuthentifiant>();
  test::TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<IServiceAuthentifiant> FService;
  THorloge FAncienneHorloge;
};

TEST_F(ServiceAuthentifiant, SupprimerDonneDAbordAuDetenteurUnNouvelAuthentifiantDuMemeGenre) {
  struct TCas {
    const char* Nom;
    TypeGenreAuthentifiant Genre;
    TypeGenreConnexion Connexion;
    // Makes a holder of the record in its field of that kind; gives back how to read the field.
    std::function<std::function<Cardinal()>(Cardinal)> Detenteur;
    String LoginAttendu;  // empty: the holder gets no new record (a student's CAS login); "?": 16 characters drawn
    size_t LongueurMotDePasse;
  };
  auto* Eleves = test::TableEleves(*FBase);
  auto* Inspecteurs = FBase->Table<TXiInspecteurPedagogique>();
  const TCas Cas[] = {
      {"le login propre d'un élève", GAut_Dorvan, GConnex_Eleves,
       [&](Cardinal L) {
         const Cardinal E = Eleve(u"Martin", u"Léa", L, Login(u"ENT1", GAut_ENT));
         return std::function<Cardinal()>([=] { return Eleves->Lire(E).NumeroAuthentifiant; });
       },
       u"LMARTIN", 6},
      {"le login de l'espace numérique d'un élève", GAut_ENT, GConnex_Eleves,
       [&](Cardinal L) {
         const Cardinal E = Eleve(u"Dupont", u"Éric", Login(u"P2"), L);
         return std::function<Cardinal()>([=] { return Eleves->Lire(E).NumeroAuthentifiantENT; });
       },
       u"?", 0},
      {"le login CAS d'un élève", GAut_CAS, GConnex_Eleves,
       [&](Cardinal L) {
         const Cardinal E = Eleve(u"Petit", u"Jean", Login(u"P3"), Login(u"ENT3", GAut_ENT), L);
         return std::function<Cardinal()>([=] { return Eleves->Lire(E).NumeroAuthentifiantCAS; });
       },
       u"", 0},
      {"le login propre d'un inspecteur", GAut_Dorvan, GConnex_Academie,
       [&](Cardinal L) {
         const Cardinal I = Inspecteur(L, Login(u"ENT4", GAut_ENT, GConnex_Academie));
         return std::function<Cardinal()>([=] { return Inspecteurs->Lire(I).NumeroAuthentifiant; });
       },
       u"PROUX", 6},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal Ancien = Login(u"ANCIEN", C.Genre, C.Connexion);
    const auto Champ = C.Detenteur(Ancien);
    ASSERT_EQ(Champ(), Ancien);
    const Cardinal Avant = FLogins.NombreArticles();
    FService->Supprimer(Ancien);
    EXPECT_FALSE(FLogins.ArticleExiste(Ancien));
    if (C.LoginAttendu.empty()) {
      EXPECT_EQ(Champ(), 0u);
      EXPECT_EQ(FLogins.NombreArticles(), Avant - 1);
      continue;
    }
    EXPECT_EQ(FLogins.NombreArticles(), Avant);  // one deleted, one made
    // The holder's field names the new record: the same kinds, a login from the names (drawn for
    // the workspace), a password.
    const TypeAuthentifiant Nouveau = Lire(Champ());
    if (C.LoginAttendu == u"?")
      EXPECT_EQ(Nouveau.Login.GetValeur().size(), 16u);
    else
      EXPECT_EQ(Nouveau.Login.GetValeur(), C.LoginAttendu);
    EXPECT_EQ(Nouveau.GenreAuthentifiant, C.Genre);
    EXPECT_EQ(Nouveau.GenreConnexion, C.Connexion);
    EXPECT_EQ(Nouveau.MotDePasse.GetValeur().size(), C.LongueurMotDePasse);
  }
  // A record nobody holds is simply deleted.
  const Cardinal Libre = Login(u"LIBRE");
  FService->Supprimer(Libre);
  EXPECT_FALSE(FLogins.ArticleExiste(Libre));
  EXPECT_THROW(FService->Supprimer(Libre), EExceptionArticleInexistant);
}

TEST_F(ServiceAuthentifiant, UnProfesseurTenantUnAuthentifiantDansTroisChampsEnRecoitTrois) {
  test::PreparerProfesseurs(*FBase);
  const Cardinal ProfilA = test::CreerProfilProfesseur(*FBase, u"Profil A");
  const Cardinal ProfilB = test::CreerProfilProfesseur(*FBase, u"Profil B");
  auto& Professeurs = *FBase->Table<TXiProfesseur>();
  TypeProfesseur P;
  Professeurs.InitialiserContenu(P);
  P.Nom = u"Garnier";
  P.Prenom = u"Claire";
  const Cardinal Commun = Login(u"COMMUN", GAut_Dorvan, GConnex_PersonnelProfs);
  P.NumeroAuthentifiant = P.NumeroAuthentifiantENT = P.NumeroAuthentifiantDastrel = Commun;
  TypeContraintesProfesseur C;
  FBase->Table<TXiContraintesProfesseur>()->InitialiserContenu(C);
  P.NumeroContraintes = FBase->Table<TXiContraintesProfesseur>()->Creer(C);
  P.NumeroAutorisation = ProfilA;
  const Cardinal N = Professeurs.Creer(P);

  FService->Supprimer(Commun);
  EXPECT_FALSE(FLogins.ArticleExiste(Commun));
  P = Professeurs.Lire(N);
  EXPECT_EQ(Lire(P.NumeroAuthentifiant).GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Lire(P.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Lire(P.NumeroAuthentifiantDastrel).GenreAuthentifiant, GAut_Dastrel);
  EXPECT_EQ(Lire(P.NumeroAuthentifiantDastrel).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(Lire(P.NumeroAuthentifiantDastrel).Login.GetValeur(), u"CGARNIER");
  EXPECT_EQ(P.NumeroAuthentifiantCAS, 0u);

  // The teachers' stand-in also sets the profile, which the table requires.
  const TRef<IServiceProfesseur> ServiceProfesseur = GetServiceProfesseur(&FEnvironnement.FListe);
  ASSERT_TRUE(ServiceProfesseur);
  ServiceProfesseur->ModifierAutorisation(N, ProfilB);
  EXPECT_EQ(Professeurs.Lire(N).NumeroAutorisation, ProfilB);
  EXPECT_THROW(ServiceProfesseur->ModifierAutorisation(N, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(ServiceProfesseur->AffecterAuthentifiantInitialDeGenre(N, static_cast<TypeGenreAuthentifiant>(4)),
               ERangeError);
  EXPECT_EQ(Professeurs.Lire(N).NumeroAutorisation, ProfilB);
}

TEST_F(ServiceAuthentifiant, UneEtapeQuiEchoueDefaitToutLaSuppression) {
  // Two students share one workspace record: the first gets a new one, the second still holds
  // it, so the deletion is refused and the first keeps his record, nothing new remaining.
  const Cardinal Partage = Login(u"PARTAGE", GAut_ENT);
  const Cardinal A = Eleve(u"Martin", u"Léa", Login(u"PA"), Partage);
  const Cardinal B = Eleve(u"Durand", u"Marc", Login(u"PB"), Partage);
  const Cardinal Avant = FLogins.NombreArticles();
  EXPECT_THROW(FService->Supprimer(Partage), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FLogins.ArticleExiste(Partage));
  EXPECT_EQ(FLogins.NombreArticles(), Avant);
  EXPECT_EQ(test::TableEleves(*FBase)->Lire(A).NumeroAuthentifiantENT, Partage);
  EXPECT_EQ(test::TableEleves(*FBase)->Lire(B).NumeroAuthentifiantENT, Partage);
}

TEST_F(ServiceAuthentifiant, FaireSurChangement) {
  const Cardinal Tenu = Login(u"TENU");
  Eleve(u"Martin", u"Léa", Tenu, Login(u"ENT", GAut_ENT));
  const Cardinal Libre = Login(u"LIBRE");
  const Cardinal Ancien = Login(u"ANCIEN");
  // Equal numbers: nothing, even for a record someone holds.
  FService->FaireSurChangement(Tenu, Tenu);
  EXPECT_TRUE(FLogins.ArticleExiste(Tenu));
  // Onto a record someone holds: refused, nothing deleted.
  try {
    FService->FaireSurChangement(Ancien, Tenu);
    ADD_FAILURE() << "moved onto a held record";
  } catch (EResultat& E) {
    EXPECT_NE(dynamic_cast<TResultatBaseModificationImpossible*>(E.GetResultat().get()), nullptr);
  }
  EXPECT_TRUE(FLogins.ArticleExiste(Ancien));
  // Onto a free record: the old one goes; an old one that does not exist is nothing.
  FService->FaireSurChangement(Ancien, Libre);
  EXPECT_FALSE(FLogins.ArticleExiste(Ancien));
  EXPECT_TRUE(FLogins.ArticleExiste(Libre));
  FService->FaireSurChangement(Ancien, Libre);
}

TEST_F(ServiceAuthentifiant, LesSettersEnHexaEtLaDateDeLHorloge) {
  const Cardinal N = Login(u"DUPONT");
  TypeAuthentifiant A = Lire(N);
  // A bad text changes nothing.
  for (const String& Mauvais : {String(u"00"), String(136, u'G'), A.Login.EnHexa().substr(1) + u"x"}) {
    try {
      FService->ModifierLoginEnHexa(N, Mauvais);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), u"Valeur héxadécimale incorrecte");
    }
    EXPECT_THROW(FService->ModifierMotDePasseEnHexa(N, Mauvais), EConvertError);
  }
  EXPECT_EQ(Lire(N), A);
  EXPECT_THROW(FService->ModifierLoginEnHexa(999, A.Login.EnHexa()), EExceptionArticleInexistant);
  // A good one sets the ciphered bytes; the password's also dates the change by the clock.
  TypeLoginCrypte Durand;
  Durand.SetValeur(u"DURAND");
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeur(u"Secret2");
  FService->ModifierDateModifMDP(N, 100);
  FService->ModifierLoginEnHexa(N, Durand.EnHexa());
  EXPECT_EQ(Lire(N).Login, Durand);
  EXPECT_EQ(Lire(N).DateModifMDP, 100);
  FService->ModifierMotDePasseEnHexa(N, MotDePasse.EnHexa());
  EXPECT_EQ(Lire(N).MotDePasse, MotDePasse);
  EXPECT_EQ(Lire(N).DateModifMDP, CMaintenant);
  // Modifier keeps the stored ident, and the given date unless asked to date it now.
  A = Lire(N);
  TypeAuthentifiant Autre = A;
  Autre.Ident = 12345;
  Autre.MasquerMDP = true;
  Autre.DateModifMDP = 200;
  FService->Modifier(N, Autre, false);
  EXPECT_EQ(Lire(N).Ident, A.Ident);
  EXPECT_TRUE(Lire(N).MasquerMDP);
  EXPECT_EQ(Lire(N).DateModifMDP, 200);
  FService->Modifier(N, Autre, true);
  EXPECT_EQ(Lire(N).DateModifMDP, CMaintenant);
  FService->ModifierMasquerMotDePasse(N, false);
  EXPECT_FALSE(Lire(N).MasquerMDP);
  // A new record is dated by the clock too.
  EXPECT_EQ(Lire(Login(u"NOUVEAU")).DateModifMDP, CMaintenant);
}

TEST_F(ServiceAuthentifiant, UnAppelParSonNumeroSurLeFilDesigneLArticleParSonIdent) {
  // Two records, so that the second's ident and number differ.
  FLogins.Supprimer(Login(u"PREMIER"));
  const Cardinal N = Login(u"SECOND");
  ASSERT_NE(FLogins.IdentDeNumero(N), N);
  // ModifierMasquerMotDePasse is operation 4, number 3 + 4 on the wire: (ident, Boolean).
  const Cardinal Ident = FLogins.IdentDeNumero(N);
  TBytes Sortie;
  FEnvironnement.FListe.InvoquerViaProxy(
      IServiceAuthentifiant::IID, 3 + 4, nullptr,
      essai::Octets({static_cast<int>(Ident & 0xFF), static_cast<int>(Ident >> 8 & 0xFF), 0, 0, 1}), {}, Sortie);
  EXPECT_TRUE(Lire(N).MasquerMDP);
}

TEST_F(ServiceAuthentifiant, AucunLoginNiMotDePasseEnClairDansLeJournal) {
  test::TJournauxEssaiPublies Journaux;
  std::vector<String> Messages;
  const auto Noter = [&](const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      Messages.push_back(E.Message());
    }
  };
  // Every path: creation, the hexadecimal setters (a good and a bad text), a refused move, a
  // refused deletion, and a deletion that gives a student a new record.
  const Cardinal N = Login(u"CONFIDENTIEL", GAut_Dorvan, GConnex_Eleves, u"MotSecret9");
  TypeLoginCrypte L;
  L.SetValeur(u"SECRETLOGIN");
  TypeMotDePasseCrypte M;
  M.SetValeur(u"AutreSecret8");
  Noter([&] { FService->ModifierLoginEnHexa(N, L.EnHexa()); });
  Noter([&] { FService->ModifierMotDePasseEnHexa(N, M.EnHexa()); });
  Noter([&] { FService->ModifierLoginEnHexa(N, u"zz"); });
  const Cardinal E = Eleve(u"Secret", u"Anne", N, Login(u"ENTCONFIDENTIEL", GAut_ENT));
  Noter([&] { FService->FaireSurChangement(Login(u"X"), N); });
  Cardinal Double = 0;
  Noter([&] { FService->Creer(Lire(N), Double); });
  Noter([&] { FService->Supprimer(N); });
  const TypeAuthentifiant Nouveau = Lire(test::TableEleves(*FBase)->Lire(E).NumeroAuthentifiant);
  ASSERT_EQ(Nouveau.Login.GetValeur(), u"ASECRET");
  EXPECT_EQ(Messages.size(), 3u);  // the bad text, the refused move, the taken login
  std::vector<String> Textes = Messages;
  Textes.insert(Textes.end(), Journaux->FEntrees.begin(), Journaux->FEntrees.end());
  for (const String& T : Textes)
    for (const String& Secret : {String(u"CONFIDENTIEL"), String(u"MotSecret9"), String(u"SECRETLOGIN"),
                                 String(u"AutreSecret8"), String(u"ASECRET"), Nouveau.MotDePasse.GetValeur()})
      EXPECT_EQ(T.find(Secret), String::npos) << StringVersUtf8(T);
}

}  // namespace
}  // namespace qv
