/*
 * Checks that the application's two option sets, VELTRAC and DORVAN, start from their defaults,
 * describe themselves by name and survive a trip through their saved files. The options live in
 * global structures, which code such as GestionTAFsDansLesProgressions reads directly. The
 * wrappers write them to files, and InitialiserOptionsApplication fills them again from those
 * files or, without any, from the defaults. The fixture sends the files to a temporary folder
 * through an environment variable, which must be set before anything is read or written.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "admin/served/OptionsApplication.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

class OptionsApplication : public ::testing::Test {
 protected:
  void SetUp() override { setenv("QV_DOSSIER_OPTIONS", FDossier.Chemin().c_str(), 1); }
  void TearDown() override {
    unsetenv("QV_DOSSIER_OPTIONS");
    // The globals outlive the test, so changed options would leak into whichever test runs next.
    OptionsApplicationCourantes = OptionsApplicationParDefaut;
    OptionsDorvanCourantes = OptionsDorvanParDefaut;
  }
  DossierTemporaire FDossier;
};

TEST_F(OptionsApplication, CheminsDescriptionsEtValeursParDefaut) {
  // A value other than the default is set first, to show that initialising overwrites what was in
  // memory.
  OptionsApplicationCourantes.debug = true;
  InitialiserOptionsApplication();  // no saved file: the defaults
  EXPECT_FALSE(OptionsApplicationCourantes.debug);
  EXPECT_TRUE(OptionsApplicationCourantes.AdmissionPostBac_3emeEtape);
  EXPECT_EQ(OptionsApplicationCourantes.TaillePaquetPourHebergement, 0);
  EXPECT_FALSE(OptionsDorvanCourantes.sauvegardeserveur.changementinterdit);
  EXPECT_FALSE(GestionTAFsDansLesProgressions());

  TOptionsWrapperVELTRAC Application;
  EXPECT_EQ(Application.NomOptions(), u"Options VELTRAC");
  const auto& Options = Application.Options();
  // Adding or removing an option changes this count. Nested options are named by their path, with
  // a dot.
  ASSERT_EQ(Options.size(), 25u);
  EXPECT_EQ(Options[1].Name, u"VerificationSynchroRequete.actif");
  EXPECT_EQ(Options[1].Descr, u"active la vérification de synchonisation fichier/mémoire");
  EXPECT_EQ(Options.back().Name, u"AdmissionPostBac_3emeEtape");
  TOptionsWrapperDorvan Dorvan;
  EXPECT_EQ(Dorvan.NomOptions(), u"Options DORVAN");
  ASSERT_EQ(Dorvan.Options().size(), 4u);
  EXPECT_EQ(Dorvan.Options()[2].Name, u"sauvegardeserveur.enminutes");
}

TEST_F(OptionsApplication, FichierSauvegardeRelu) {
  OptionsApplicationCourantes.VerificationSynchroRequete.actif = true;
  OptionsApplicationCourantes.TaillePaquetPourHebergement = 12;
  OptionsDorvanCourantes.sauvegardeserveur.changementinterdit = true;
  OptionsApplicationCourantes.ActiverLaGestionDesTAFsDansLesProgressions = true;
  {
    TOptionsWrapperVELTRAC W;
    W.Initialiser();
    W.ToFile();
    TOptionsWrapperDorvan D;
    D.Initialiser();
    D.ToFile();
  }
  // Back to the defaults, so the values found after initialising can only come from the files.
  OptionsApplicationCourantes = OptionsApplicationParDefaut;
  OptionsDorvanCourantes = OptionsDorvanParDefaut;
  InitialiserOptionsApplication();
  EXPECT_TRUE(OptionsApplicationCourantes.VerificationSynchroRequete.actif);
  EXPECT_EQ(OptionsApplicationCourantes.TaillePaquetPourHebergement, 12);
  EXPECT_TRUE(OptionsDorvanCourantes.sauvegardeserveur.changementinterdit);
  EXPECT_FALSE(OptionsDorvanCourantes.sauvegardeserveur.enminutes);
  // The progressions' default tree reads the option as it now stands.
  EXPECT_TRUE(GestionTAFsDansLesProgressions());
}

}  // namespace
}  // namespace qv
