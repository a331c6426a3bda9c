// The built program keeps what the web entries write in its served base across its restarts.
#include "tests/program/AideProgramme.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/AideSaisiesWebReseau.h"
#include "webentry/I_ServiceBrennix.h"

namespace qv {
namespace {

class ProgrammeSaisiesWeb : public Programme {};

// Each handler kind's request sent by a client of the web front end's kind through
// IServiceBrennix.TraiterSaisiesNet by its wire index, client B hearing of each, every change on
// disk at its answer: all there once the program has served the base twice more.
TEST_F(ProgrammeSaisiesWeb, ChaqueGenreDuFrontalWebGardeApresRedemarrage) {
  essai::TEcoleSaisiesWeb Ecole;
  const fs::path Base = BaseCreeeParLaCommande([&Ecole](TVltNetBaseServeur& AServie) {
    Ecole = essai::PreparerEcoleSaisiesWeb(*AServie.GetBaseXiVlt(), AServie.GetListeProxies());
  });
  const std::vector<essai::TCasSaisieWeb> Cas = essai::CasSaisiesWeb(Ecole);
  std::vector<TAppelParIndice> Appels;
  for (const essai::TCasSaisieWeb& C : Cas)
    Appels.push_back({IServiceBrennix::IID, essai::IndiceOperation<IServiceBrennix>(u"TraiterSaisiesNet"),
                      essai::EntreeSaisieWeb(C.Texte)});
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(
      Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) { EXPECT_TRUE(AApres != AAvant) << "not on disk"; }, 8));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  for (const essai::TCasSaisieWeb& C : Cas) {
    SCOPED_TRACE(C.Nom);
    C.Verifier(*Servie->GetBaseXiVlt());
  }
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
