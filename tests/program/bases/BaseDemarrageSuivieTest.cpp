// The served base followed by the server data module: the path of a base loaded, then of a base
// saved under another name, becomes the start-up base of the settings.
#include "AideBaseServie.h"
#include "program/ParametresServeur.h"
#include "server/ModuleServeurDonnees.h"

namespace qv {
namespace test {
namespace {

class BaseDemarrageSuivie : public BaseServieTest {
 protected:
  void SetUp() override {
    BaseServieTest::SetUp();
    // Before base 0 joins the list, so that it follows that base.
    FModule = CreerPossede<TModuleVLTServeurDonnees>();
    FBaseDemarrage = Creer<TImplGestionBaseDemarrageServeur>(true, TRef<IPersistanceParametresApplicatif>());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseDemarrageServeur::IID,
                                                       TRef<IInterface>(FBaseDemarrage.get()));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseDemarrageServeur::IID);
    LibererNetBase(0);
    FModule.reset();
    BaseServieTest::TearDown();
  }

  TRef<TImplGestionBaseDemarrageServeur> FBaseDemarrage;
  std::unique_ptr<TModuleVLTServeurDonnees> FModule;
};

TEST_F(BaseDemarrageSuivie, BaseChargeePuisEnregistreeSousUnAutreNom) {
  TNetBaseVlt& Base = CreerBaseServie();
  EXPECT_EQ(FBaseDemarrage->GetNomBase(), FNom);

  // Only a save under another name changes it, not a name set otherwise.
  const String Autre = FDossier.Fichier("autre.vlt");
  TInfosFichierEnregistrerSous Infos;
  Infos.InitChoixImpose(Autre, false);
  TRef<IErreur> Erreur;
  Base.EnregistrerSous({}, nullptr, Erreur, nullptr, &Infos, true, false, {}, 0, 0);
  VerifierErreur(Erreur, u"Enregistrer sous");
  EXPECT_EQ(Base.GetNomFichier(), Autre);
  EXPECT_EQ(FBaseDemarrage->GetNomBase(), Autre);
  Base.SetNomFichier(FDossier.Fichier("renomme.vlt"), true);
  EXPECT_EQ(FBaseDemarrage->GetNomBase(), Autre);
}

}  // namespace
}  // namespace test
}  // namespace qv
