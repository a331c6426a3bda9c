// The services the load-time corrections and the login duplicator call, published by the
// services layer over a base's proxy list: two students sharing a login record are repaired
// through the login-record service and the students' stand-in, each change inside the base's
// transactions; a service the list does not hold is refused by name.
#include "school/services/core/ServicesBaseClientServeurServices.h"

#include <gtest/gtest.h>

#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "core/base/DateHeure.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/stored/people/DuplicateurAuthentifiant.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

class ServicesBaseClientServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    FAncienneHorloge = DefinirHorloge([] { return 46000.5; });
    test::PreparerEleves(*FBase);
    CreerServicesPersonnes(&FEnvironnement.FListe, nullptr, FBase.get());
    Creer<TServiceAuthentifiant>(&FEnvironnement.FListe, FBase.get(), &FLogins);
    FBase->SetServices(&FEnvironnement.FListe);
    PublierServicesBaseClientServeur();
  }
  void TearDown() override {
    RetirerServicesBaseClientServeur();
    FBase->SetServices(nullptr);
    DefinirHorloge(FAncienneHorloge);
  }
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAuthentifiant& FLogins = *FBase->Table<TXiAuthentifiant>();
  test::TEnvironnementServices FEnvironnement{FBase.get()};
  THorloge FAncienneHorloge;
};

TEST_F(ServicesBaseClientServeur, DeuxElevesPartageantUnLoginSontReparesParLesServices) {
  const Cardinal Partage = test::CreerAuthentifiant(*FBase, u"dupont", GAut_Dorvan, GConnex_Eleves);
  const TypeMotDePasseCrypte MotDePasse = FLogins.Lire(Partage).MotDePasse;
  const Cardinal A = test::CreerEleve(*FBase, u"Dupont", Partage);
  const Cardinal B = test::CreerEleve(*FBase, u"Durand", Partage);

  TDuplicateurAuthentifiant().DupliquerLAuthentifiant(Partage, FBase.get());

  EXPECT_FALSE(FLogins.ArticleExiste(Partage));
  const TypeAuthentifiant LA = FLogins.Lire(test::TableEleves(*FBase)->Lire(A).NumeroAuthentifiant);
  const TypeAuthentifiant LB = FLogins.Lire(test::TableEleves(*FBase)->Lire(B).NumeroAuthentifiant);
  EXPECT_EQ(LA.Login.GetValeur(), u"DUPONT");
  EXPECT_EQ(LB.Login.GetValeur(), u"DUPONT1");
  EXPECT_TRUE(LA.MotDePasse == MotDePasse);
  EXPECT_TRUE(LB.MotDePasse == MotDePasse);
}

TEST_F(ServicesBaseClientServeur, UnServiceQueLaListeNaPasEstRefuseParSonNom) {
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  ASSERT_TRUE(Services);
  EXPECT_FALSE(Services->OffreServiceFichierExterne(FBase.get()));
  TListeProxiesServicesInvocables Vide{test::GuidListeEssai};
  FBase->SetServices(&Vide);
  try {
    Services->ModifierTelephonePortable(FBase.get(), 1, {});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message().rfind(u"Service non recensé", 0), 0u);
  }
  FBase->SetServices(&FEnvironnement.FListe);
  EXPECT_THROW(Services->AffecterAuthentifiantInitialDeGenre(FBase.get(), TXiResponsable::Classe(), 1, GAut_Dorvan),
               Exception);
}

// Two tutors sharing a login record each get their own, through the tutors' service.
TEST_F(ServicesBaseClientServeur, DeuxMaitresDeStagePartageantUnLoginSontReparesParLeurService) {
  const Cardinal Partage = test::CreerAuthentifiant(*FBase, u"martin", GAut_Dorvan, GConnex_MaitresStages);
  const TypeMotDePasseCrypte MotDePasse = FLogins.Lire(Partage).MotDePasse;
  TXiMaitreDeStage& Maitres = *FBase->Table<TXiMaitreDeStage>();
  // As an older base holds them: no company, no workspace login.
  const auto Maitre = [&](const char16_t* ANom) {
    TypeMaitreDeStage M;
    Maitres.InitialiserContenu(M);
    M.Ident = 900 + Maitres.NombreArticles();
    M.Nom = ANom;
    M.Prenoms = u"Luc";
    M.NumeroAuthentifiant = Partage;
    return Maitres.CreerArticleSansControle(M);
  };
  const Cardinal A = Maitre(u"Martin"), B = Maitre(u"Moreau");

  TDuplicateurAuthentifiant().DupliquerLAuthentifiant(Partage, FBase.get());

  EXPECT_FALSE(FLogins.ArticleExiste(Partage));
  const Cardinal LA = Maitres.Lire(A).NumeroAuthentifiant, LB = Maitres.Lire(B).NumeroAuthentifiant;
  ASSERT_NE(LA, LB);
  EXPECT_EQ(FLogins.Lire(LA).Login.GetValeur(), u"MARTIN");
  EXPECT_EQ(FLogins.Lire(LB).Login.GetValeur(), u"MARTIN1");
  for (Cardinal L : {LA, LB}) {
    EXPECT_TRUE(FLogins.Lire(L).MotDePasse == MotDePasse);
    EXPECT_EQ(FLogins.Lire(L).GenreConnexion, GConnex_MaitresStages);
  }
}

// The load's corrections reach the contact records' and students' services.
TEST_F(ServicesBaseClientServeur, LesCorrectionsPassentParLesServicesDeLaBase) {
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  TypeCoordonnees C;
  FBase->Table<TXiCoordonnees>()->InitialiserContenu(C);
  C.TelephonePortable.Numero = u"0694 12 34 56";
  const Cardinal Coordonnees = FBase->Table<TXiCoordonnees>()->Creer(C);
  TypeTelephonePortable Telephone = C.TelephonePortable;
  Telephone.Indicatif = u"+594";
  Services->ModifierTelephonePortable(FBase.get(), Coordonnees, Telephone);
  Services->ModifierSMSAutorise(FBase.get(), Coordonnees, true);
  EXPECT_EQ(FBase->Table<TXiCoordonnees>()->Lire(Coordonnees).TelephonePortable.Indicatif, u"+594");
  EXPECT_TRUE(FBase->Table<TXiCoordonnees>()->Lire(Coordonnees).SMSAutorise);

  const Cardinal Eleve = test::CreerEleve(*FBase, u"Dupont", test::CreerAuthentifiant(*FBase, u"dupont", GAut_Dorvan, GConnex_Eleves));
  for (bool Autorise : {true, false}) {
    Services->ModifierEmailAutoriseEleve(FBase.get(), Eleve, Autorise);
    const Cardinal Adresse = test::TableEleves(*FBase)->Lire(Eleve).NumeroCoordonnees;
    ASSERT_NE(Adresse, 0u);
    EXPECT_EQ(FBase->Table<TXiCoordonnees>()->Lire(Adresse).EmailAutorise, Autorise);
  }
}

}  // namespace
}  // namespace qv
