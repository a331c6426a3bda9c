// The external files' stored table and the external-file service: a rollback after a load by the
// program that wrote the base file (same three numbers), never from a stream nor without the
// service; the rollback information dropped after a save-as, not without services.
#include "ServicesClientServeurEssai.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableCP_FichierExterne.h"
#include "store/NetBase.h"
#include "tests/support/school/stored/core/AideBaseDor.h"

namespace qv {
namespace test {
namespace {

class FichiersExternesRollBack : public StoreTest {
 protected:
  // The test base's program is 21.0.0.15.
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  TServicesClientServeurPublies FServices;
};

TEST_F(FichiersExternesRollBack, LeRetourArriereSuitLaVersionLeFluxEtLeService) {
  struct TCas {
    std::initializer_list<Byte> Version;
    bool Flux, Service, RetourArriere;
  };
  const TCas Cas[] = {
      {{21, 0, 0, 3}, false, true, true},    // same three numbers, another build
      {{21, 0, 1}, false, true, false},      // another version
      {{21, 0, 0, 3}, true, true, false},    // read whole from one stream
      {{21, 0, 0, 3}, false, false, false},  // no external-file service
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Flux << C.Service);
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, C.Version);
    TNetXi* Table = Base.Net().TrouverNetXi(u"FICHIEREXTERNE");
    ASSERT_TRUE(Table);
    EXPECT_EQ(Table->ClasseObjet().NomClasse(), u"TNetFichierExterne");
    FServices->FAppels.clear();
    FServices->FOffreFichiersExternes = C.Service;
    if (C.Flux) Base.Net().AjouterEtat(EB_LectureFlux);
    TRef<IErreur> Erreur;
    Table->ApresDeserialisation(Erreur);
    if (C.Flux) Base.Net().RetirerEtat(EB_LectureFlux);
    EXPECT_EQ(FServices->FAppels, C.RetourArriere ? std::vector<String>{u"RollBack"} : std::vector<String>{});
  }
}

TEST_F(FichiersExternesRollBack, UnEnregistrementSousOublieLeRetourArriereSaufSansServices) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  TNetXi* Table = Base.Net().TrouverNetXi(u"FICHIEREXTERNE");
  ASSERT_TRUE(Table);
  FServices->FAppels.clear();
  Table->ApresEnregistrementSous();
  EXPECT_EQ(FServices->FAppels, std::vector<String>{u"SupprimerRollBackInformations"});
  FServices->FAppels.clear();
  FServices->FOffreFichiersExternes = false;
  Table->ApresEnregistrementSous();
  FServices->FOffreFichiersExternes = true;
  Base.Net().AjouterEtat(EB_SansServices);
  Table->ApresEnregistrementSous();
  Base.Net().RetirerEtat(EB_SansServices);
  EXPECT_TRUE(FServices->FAppels.empty());
}

}  // namespace
}  // namespace test
}  // namespace qv
