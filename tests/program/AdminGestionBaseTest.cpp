// The administration of the served base's file: a base opened in slot 0 through the base-file
// manager (the one GetBaseXiVlt(0) gives), a refused file reported and nothing loaded, and the
// identity card of the loaded base, of a ".hvlt" file and of a missing one.
#include "program/AdminGestionBase.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/CmdLine.h"
#include "app/GestionnaireFichier.h"
#include "program/FichiersServeur.h"
#include "school/stored/core/BasesXiVlt.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideIHMGestionFichier.h"
#include "core/systeme/QVPath.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using test::TIHMEssai;

class GestionBaseAdministree : public ::testing::Test {
 protected:
  void SetUp() override {
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInstanciateurGestionnaireFichier::IID,
        TRef<IInterface>(static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurGestionnaireFichierServeur>().get())));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    GetListeBases().Vider();
    GetListeBases().SetMajGlobalesTablesXi({});
    FEnvironnement.reset();
    DefinirHorloge(FHorloge);
  }
  // A new school base written to ANom and unloaded.
  String BaseEcrite(const char* ANom) {
    const String Nom = FDossier.Fichier(ANom);
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    Servie->Creer(Nom, {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
    return Nom;
  }

  test::DossierTemporaire FDossier;
  THorloge FHorloge;
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
  TRef<TAdminServeurGestionBase> FAdmin = Creer<TAdminServeurGestionBase>();
  TRef<TIHMEssai> FIHM = Creer<TIHMEssai>();
};

TEST_F(GestionBaseAdministree, OuvrirBaseChargeLaBaseServieEtLaCarteEnVient) {
  const String Nom = BaseEcrite("Ecole.vlt");
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, TRef<IIHMGestionFichier>(FIHM.get())));
  TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
  ASSERT_NE(Servie, nullptr);
  EXPECT_TRUE(Servie->EstChargee());
  EXPECT_EQ(Servie->GetNomFichier(), Nom);
  ASSERT_NE(GetBaseXiVlt(0), nullptr);
  EXPECT_EQ(GetBaseXiVlt(0), Servie->GetBaseXiVlt());
  EXPECT_TRUE(FIHM->FMessages.empty());

  // The card of the loaded base, its name compared without regard to case.
  String Xml;
  FAdmin->GetCarteIdentiteBase(ChangeFileExt(Nom, u".VLT"), Xml);
  EXPECT_NE(Xml.find(u"<CARTEIDENTITE>"), String::npos);
  EXPECT_NE(Xml.find(u"<NOMBASEORIGINAL>Ecole</NOMBASEORIGINAL>"), String::npos);

  // Opening the same file again closes the loaded base first (the server saves it).
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, TRef<IIHMGestionFichier>(FIHM.get())));
  EXPECT_TRUE(test::TEnvironnementBasesServeur::Servie()->EstChargee());
}

TEST_F(GestionBaseAdministree, UnFichierRefuseEstSignaleEtRienNEstCharge) {
  FDossier.Ecrire("Faux.vlt", "pas une base");
  EXPECT_FALSE(FAdmin->OuvrirBase(FDossier.Fichier("Faux.vlt"), TRef<IIHMGestionFichier>(FIHM.get())));
  ASSERT_EQ(FIHM->FMessages.size(), 1u);
  EXPECT_FALSE(FIHM->FMessages[0].empty());
  EXPECT_EQ(FIHM->FTitres[0], u"Lecture de la base impossible");
  EXPECT_FALSE(EstNetBaseChargee(0));
  EXPECT_EQ(GetBaseXiVlt(0), nullptr);
  EXPECT_FALSE(FAdmin->OuvrirBase(FDossier.Fichier("Absente.vlt"), TRef<IIHMGestionFichier>(FIHM.get())));
  EXPECT_FALSE(EstNetBaseChargee(0));
}

TEST_F(GestionBaseAdministree, CarteDUnFichierHvltOuAbsent) {
  const String Nom = BaseEcrite("Lycee.vlt");
  fs::copy_file(fs::path(StringVersUtf8(Nom)), FDossier.Chemin() / "Lycee.HVLT");
  String Xml = u"avant";
  FAdmin->GetCarteIdentiteBase(FDossier.Fichier("Lycee.HVLT"), Xml);
  EXPECT_NE(Xml.find(u"<CARTEIDENTITE>"), String::npos) << StringVersUtf8(Xml);
  // The slot it used is free again, nothing else is loaded.
  for (Integer I = 0; I < GetListeBases().Nombre(); ++I) EXPECT_FALSE(EstNetBaseChargee(I)) << I;
  for (const char* Autre : {"Absente.hvlt", "Lycee.zip"}) {
    Xml = u"avant";
    FAdmin->GetCarteIdentiteBase(FDossier.Fichier(Autre), Xml);
    EXPECT_TRUE(Xml.empty()) << Autre;
  }
}

// A manager whose closing question is always answered "keep the base".
class TGestionnaireQuiGarde : public TGestionnaireFichierServeur {
 public:
  using TGestionnaireFichierServeur::TGestionnaireFichierServeur;
  bool ConfirmerFermeture(bool) override { return false; }
};

class TInstanciateurQuiGarde : public TInstanciateurGestionnaireFichier {
 public:
  using TInstanciateurGestionnaireFichier::TInstanciateurGestionnaireFichier;
  std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(const String& ANom, TNetBase* ABase,
                                                                 const TRef<IIHMGestionFichier>& AIHM) override {
    return std::make_unique<TGestionnaireQuiGarde>(ANom, ABase, AIHM);
  }
};

TEST_F(GestionBaseAdministree, FermetureRefuseeSaufSousUnitTests) {
  const String Nom = BaseEcrite("Garde.vlt");
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, TRef<IIHMGestionFichier>(FIHM.get())));
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurGestionnaireFichier::IID,
      TRef<IInterface>(static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurQuiGarde>().get())));
  // The base kept: no other file is opened over it.
  EXPECT_FALSE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, 0));
  EXPECT_FALSE(FAdmin->OuvrirBase(Nom, TRef<IIHMGestionFichier>(FIHM.get())));
  EXPECT_TRUE(EstNetBaseChargee(0));
  TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur", u"-UnitTests"});
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, -1));
  TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur"});
  EXPECT_FALSE(EstNetBaseChargee(0));
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, 0));
}

}  // namespace
}  // namespace qv
