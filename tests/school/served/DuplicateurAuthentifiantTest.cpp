// The login duplicator over a school base whose services are recording stand-ins acting on the
// real tables: persons sharing one login record each get their own, the login made unique by
// the suffixes L, L1, L12 within a table, the shared password kept and the shared record gone;
// a student holding it twice; a number that names nothing; a refusal no suffix cures; the report
// of logins.
#include "school/stored/people/DuplicateurAuthentifiant.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "ServicesClientServeurEssai.h"
#include "core/base/DateHeure.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {
namespace {

class DuplicateurAuthentifiant : public ::testing::Test {
 protected:
  void SetUp() override {
    FAncienneHorloge = DefinirHorloge([] { return 46000.5; });
    test::PreparerEleves(*FBase);
    test::PreparerProfesseurs(*FBase);
    FProfil = test::CreerProfilProfesseur(*FBase, u"Profil");
  }
  void TearDown() override { DefinirHorloge(FAncienneHorloge); }

  Cardinal Login(const String& ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
    return test::CreerAuthentifiant(*FBase, ALogin, AGenre, AConnexion);
  }
  Cardinal Eleve(const char16_t* ANom, Cardinal APropre, Cardinal ACAS = 0) {
    return test::CreerEleve(*FBase, ANom, APropre, ACAS);
  }
  Cardinal Professeur(const char16_t* ANom, Cardinal APropre) {
    TypeProfesseur P;
    FBase->Table<TXiProfesseur>()->InitialiserContenu(P);
    P.Nom = ANom;
    P.Prenom = u"Claire";
    P.NumeroAuthentifiant = APropre;
    P.NumeroAuthentifiantENT = Login(String(u"ENT") + ANom, GAut_ENT, GConnex_PersonnelProfs);
    P.NumeroAuthentifiantDastrel = Login(String(u"DAS") + ANom, GAut_Dastrel, GConnex_PersonnelProfs);
    TypeContraintesProfesseur C;
    FBase->Table<TXiContraintesProfesseur>()->InitialiserContenu(C);
    P.NumeroContraintes = FBase->Table<TXiContraintesProfesseur>()->Creer(C);
    P.NumeroAutorisation = FProfil;
    return FBase->Table<TXiProfesseur>()->Creer(P);
  }
  TypeAuthentifiant PropreDe(Cardinal AEleve) {
    return FLogins.Lire(test::TableEleves(*FBase)->Lire(AEleve).NumeroAuthentifiant);
  }
  TypeAuthentifiant PropreDeProfesseur(Cardinal AProfesseur) {
    return FLogins.Lire(FBase->Table<TXiProfesseur>()->Lire(AProfesseur).NumeroAuthentifiant);
  }
  long Appels(const String& AAppel) const { return std::count(FServices->FAppels.begin(), FServices->FAppels.end(), AAppel); }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAuthentifiant& FLogins = *FBase->Table<TXiAuthentifiant>();
  test::TServicesClientServeurPublies FServices;
  Cardinal FProfil = 0;
  THorloge FAncienneHorloge;
  TDuplicateurAuthentifiant FDuplicateur;
};

TEST_F(DuplicateurAuthentifiant, DeuxElevesGardentLeLoginPartageSuffixeEtSonMotDePasse) {
  const Cardinal Partage = Login(u"dupont", GAut_Dorvan, GConnex_Eleves);
  const TypeMotDePasseCrypte MotDePasse = FLogins.Lire(Partage).MotDePasse;
  const Cardinal A = Eleve(u"Dupont", Partage);
  const Cardinal B = Eleve(u"Durand", Partage);

  FDuplicateur.DupliquerLAuthentifiant(Partage, FBase.get());

  EXPECT_FALSE(FLogins.ArticleExiste(Partage));
  EXPECT_EQ(PropreDe(A).Login.GetValeur(), u"DUPONT");
  EXPECT_EQ(PropreDe(B).Login.GetValeur(), u"DUPONT1");
  EXPECT_NE(test::TableEleves(*FBase)->Lire(A).NumeroAuthentifiant, test::TableEleves(*FBase)->Lire(B).NumeroAuthentifiant);
  for (Cardinal E : {A, B}) {
    EXPECT_TRUE(PropreDe(E).MotDePasse == MotDePasse);
    EXPECT_EQ(PropreDe(E).GenreAuthentifiant, GAut_Dorvan);
  }
}

TEST_F(DuplicateurAuthentifiant, TroisProfesseursRecoiventLLUnEtLUnDeux) {
  const Cardinal Partage = Login(u"garnier", GAut_Dorvan, GConnex_PersonnelProfs);
  const Cardinal P1 = Professeur(u"Garnier", Partage);
  const Cardinal P2 = Professeur(u"Gautier", Partage);
  const Cardinal P3 = Professeur(u"Gilles", Partage);

  FDuplicateur.DupliquerLAuthentifiant(Partage, FBase.get());

  EXPECT_FALSE(FLogins.ArticleExiste(Partage));
  EXPECT_EQ(PropreDeProfesseur(P1).Login.GetValeur(), u"GARNIER");
  EXPECT_EQ(PropreDeProfesseur(P2).Login.GetValeur(), u"GARNIER1");
  EXPECT_EQ(PropreDeProfesseur(P3).Login.GetValeur(), u"GARNIER12");
  EXPECT_EQ(PropreDeProfesseur(P3).GenreConnexion, GConnex_PersonnelProfs);
  // The record-based tables are changed whole, never by login.
  EXPECT_EQ(Appels(u"ModifierLogin " + IntToStr(P1)), 0);
}

TEST_F(DuplicateurAuthentifiant, UnEleveTenantLeLoginEnPropreEtEnCASRecoitDeuxFoisModifierLoginCAS) {
  const Cardinal Partage = Login(u"petit", GAut_Dorvan, GConnex_Eleves);
  const Cardinal A = Eleve(u"Petit", Partage, Partage);
  const Cardinal B = Eleve(u"Perrin", Partage);

  FDuplicateur.DupliquerLAuthentifiant(Partage, FBase.get());

  EXPECT_EQ(FDuplicateur.Referencants().at(&TXiEleve_Reference::Classe()), (TCardinalDynArray{A, B, A}));
  EXPECT_EQ(FDuplicateur.Genres().at(&TXiEleve_Reference::Classe()).at(A), GAut_CAS);
  EXPECT_EQ(Appels(u"ModifierLoginCAS " + IntToStr(A)), 2);
  EXPECT_EQ(Appels(u"ModifierLogin " + IntToStr(A)), 0);
  // Its own login stays the generated one; the other student takes the shared login.
  EXPECT_NE(PropreDe(A).Login.GetValeur(), u"PETIT");
  EXPECT_EQ(PropreDe(B).Login.GetValeur(), u"PETIT");
  // Every table has its entry, also the empty ones; only the referencing tables a kind map.
  EXPECT_EQ(FDuplicateur.Referencants().size(), 6u);
  EXPECT_EQ(FDuplicateur.Genres().size(), 1u);
}

TEST_F(DuplicateurAuthentifiant, UnNumeroQuiNeNommeRienNeChangeRien) {
  const Cardinal Partage = Login(u"martin", GAut_Dorvan, GConnex_Eleves);
  Eleve(u"Martin", Partage);
  const Integer Avant = FLogins.NombreArticles();

  FDuplicateur.DupliquerLAuthentifiant(Partage + 100, FBase.get());

  EXPECT_TRUE(FServices->FAppels.empty());
  EXPECT_EQ(FLogins.NombreArticles(), Avant);
  EXPECT_TRUE(FLogins.ArticleExiste(Partage));
}

TEST_F(DuplicateurAuthentifiant, UnRefusIncurableSArreteAMilleEssaisPuisPasseALaPersonneSuivante) {
  test::TJournauxEssaiPublies Journaux;
  const Cardinal Partage = Login(u"roux", GAut_Dorvan, GConnex_Eleves);
  const Cardinal A = Eleve(u"Roux", Partage);
  const Cardinal B = Eleve(u"Roussel", Partage);
  FServices->FRefuserLogins = true;

  FDuplicateur.DupliquerLAuthentifiant(Partage, FBase.get());

  EXPECT_EQ(Appels(u"ModifierLogin " + IntToStr(A)), 1000);
  EXPECT_EQ(Appels(u"ModifierLogin " + IntToStr(B)), 1000);
  // The password step still runs for each.
  EXPECT_EQ(Appels(u"ModifierMotDePasse " + IntToStr(B)), 1);
  const auto Base = std::count_if(Journaux->FEntrees.begin(), Journaux->FEntrees.end(),
                                  [](const String& E) { return E.starts_with(u"Base|"); });
  EXPECT_EQ(Base, 2);
  for (const String& E : Journaux->FEntrees) EXPECT_EQ(E.find(u"ROUX"), String::npos) << "no clear login";
}

// The report of logins (a step of the client/server base's upgrades) corrects the kinds of a
// login record named by a person through a field of another kind, and suffixes a taken login.
TEST_F(DuplicateurAuthentifiant, LeRapportDesLoginsCorrigeLesGenresEtSuffixeUnLoginPris) {
  const Cardinal Errone = Login(u"dupont", GAut_ENT, GConnex_Resp);
  Login(u"dupont", GAut_Dorvan, GConnex_Eleves);
  const Cardinal A = Eleve(u"Dupont", Errone);

  EXPECT_EQ(CorrigerGenresAuthentifiants(FBase.get()), 1);

  const TypeAuthentifiant Propre = PropreDe(A);
  EXPECT_EQ(Propre.GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Propre.GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(Propre.Login.GetValeur(), u"DUPONT1");
  EXPECT_EQ(CorrigerGenresAuthentifiants(FBase.get()), 0) << "nothing left to correct";
}

}  // namespace
}  // namespace qv
