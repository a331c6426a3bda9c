// The services the load-time corrections and the login duplicator call, published by the
// services layer over a base's proxy list: two students sharing a login record are repaired
// through the login-record service and the students' stand-in, each change inside the base's
// transactions; a service the list does not hold is refused by name.
#include "school/helpers/ServicesBaseClientServeurServices.h"

#include <gtest/gtest.h>

#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "core/base/DateHeure.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"
#include "school/stored/people/DuplicateurAuthentifiant.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

// Drives the published base services with a proxy list filled beforehand. SetUp fixes the clock,
// registers the people services and the login-record service in the list, ties the list to the
// base and only then publishes; one test reaches the services through the login duplicator, the
// other calls them directly. The publication and the clock are global, so TearDown must put both
// back or later tests would inherit them.
class ServicesBaseClientServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    // The former clock is kept for TearDown to restore; the fixed one stands at noon of day 46000.
    FAncienneHorloge = DefinirHorloge([] { return 46000.5; });
    test::PreparerEleves(*FBase);
    CreerServicesPersonnes(&FEnvironnement.FListe, nullptr, FBase.get());
    Creer<TServiceAuthentifiant>(&FEnvironnement.FListe, FBase.get(), &FLogins);
    FBase->SetServices(&FEnvironnement.FListe);
    PublierServicesBaseClientServeur();
  }
  void TearDown() override {
    RetirerServicesBaseClientServeur();
    // FEnvironnement is declared after FBase and so destroyed before it; without this the base
    // would keep a pointer to a dead list.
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
  // Read before the repair, because the shared record no longer exists afterwards.
  const TypeMotDePasseCrypte MotDePasse = FLogins.Lire(Partage).MotDePasse;
  const Cardinal A = test::CreerEleve(*FBase, u"Dupont", Partage);
  const Cardinal B = test::CreerEleve(*FBase, u"Durand", Partage);

  TDuplicateurAuthentifiant().DupliquerLAuthentifiant(Partage, FBase.get());

  EXPECT_FALSE(FLogins.ArticleExiste(Partage));
  const TypeAuthentifiant LA = FLogins.Lire(test::TableEleves(*FBase)->Lire(A).NumeroAuthentifiant);
  const TypeAuthentifiant LB = FLogins.Lire(test::TableEleves(*FBase)->Lire(B).NumeroAuthentifiant);
  // The first student gets the bare login and the second the same one with 1 added, so the two
  // stay distinct.
  EXPECT_EQ(LA.Login.GetValeur(), u"DUPONT");
  EXPECT_EQ(LB.Login.GetValeur(), u"DUPONT1");
  EXPECT_TRUE(LA.MotDePasse == MotDePasse);
  EXPECT_TRUE(LB.MotDePasse == MotDePasse);
}

TEST_F(ServicesBaseClientServeur, UnServiceQueLaListeNaPasEstRefuseParSonNom) {
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  ASSERT_TRUE(Services);
  // Asking whether a service is offered answers false; only using the missing service raises.
  EXPECT_FALSE(Services->OffreServiceFichierExterne(FBase.get()));
  try {
    Services->ModifierTelephonePortable(FBase.get(), 1, {});
    // Reached only when nothing was raised; FAIL returns from the test without passing through the
    // catch.
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Service non recensé IServiceCoordonnees");
  }
  EXPECT_THROW(Services->AffecterAuthentifiantInitialDeGenre(FBase.get(), TXiResponsable::Classe(), 1, GAut_Dorvan),
               Exception);
}

}  // namespace
}  // namespace qv
