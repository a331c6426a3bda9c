// The served base followed by the server data module: the path of a base loaded, then of a base
// saved under another name, becomes the start-up base of the settings.
#include "AideBaseServie.h"
#include "program/BaseServie.h"
#include "admin/served/ParametresServeur.h"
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

namespace qv {
namespace test {
namespace {

// Without a served base, the stop and the question "loaded?" make none: a base of every table
// built only to be closed cost each stop of a server without a base as much as a load.
class InstanciateurCompteur : public TInstanciateurServiEssai {
 public:
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ++Nombre;
    TInstanciateurServiEssai::Instancier(ANumero, ABaseXi, ANetBase);
  }
  int Nombre = 0;
};

class FermetureSansBaseServie : public BaseServieTest {};

TEST_F(FermetureSansBaseServie, NiLaQuestionNiLArretNeCreentDeBase) {
  const TRef<InstanciateurCompteur> Compteur = Creer<InstanciateurCompteur>();
  GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Compteur.get()));
  EXPECT_FALSE(BaseServieChargee());
  EXPECT_FALSE(EstNetBaseAssignee(0));
  FermerBaseServie();
  EXPECT_EQ(Compteur->Nombre, 0);

  // A served base is still closed and freed at the stop.
  CreerBaseServie();
  EXPECT_TRUE(BaseServieChargee());
  FermerBaseServie();
  EXPECT_FALSE(EstNetBaseAssignee(0));
  EXPECT_EQ(Compteur->Nombre, 1);
}

}  // namespace
}  // namespace test
}  // namespace qv
