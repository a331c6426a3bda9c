/*
 * Exercises start-up with a language module: Config.lng in the program's folder names the module,
 * loading attaches it as the main instance's resources, and resource strings are then read from
 * it. The fixture gives each test a folder of its own and puts the process-wide state back before
 * and after. One test follows a successful load, the other the cases where no module can be loaded
 * and the final check must throw.
 */
#include "core/config/HooksTraduction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/config/ChangementDeLangue.h"
#include "core/ordres/Initialisation.h"
#include "core/config/Traduction.h"
#include "core/base/Unicode.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {

// The text given here is the fallback: "Élève" is returned when no module supplies the key, "Élève
// (module)" once the module below is attached.
QV_RESOURCESTRING(STestHooksEleve, u"Élève")

namespace {

namespace fs = std::filesystem;

using essai::Chemin;
using essai::EcrireFichier;
using essai::TexteTrace;

// Writes a module file holding the single resource CHAINES, whose content is the given markup as
// raw bytes.
void EcrireModule(const fs::path& AChemin, const std::string& AChaines) {
  TFileStream F(Chemin(AChemin), fmCreate);
  EcrireModuleDeRessources(F, {{"CHAINES", TBytes(AChaines.begin(), AChaines.end())}});
}

// The program's start-up with a folder of its own: Config.lng and the language modules.
class HooksTraduction : public ::testing::Test {
 protected:
  void SetUp() override {
    Remettre();
    const char* Env = std::getenv("QV_TEST_TMP");
    FDossier = fs::path(Env ? Env : ::testing::TempDir()) / "hooks_traduction" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would otherwise change which module is found.
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    TChangementDeLangue::DefinirRepertoireProgramme(Chemin(FDossier));
  }
  void TearDown() override {
    Remettre();
    TChangementDeLangue::DefinirRepertoireProgramme(u"");
  }
  // The attached handle is read before the instance is reset, since it would be lost afterwards
  // and the module could not be freed. The main instance itself is never freed. The dictionary is
  // reset last, so that texts from the old module do not survive.
  static void Remettre() {
    const THandleModule Attache = InstanceRessources(HInstancePrincipal);
    if (Attache != HInstancePrincipal) LibererModule(Attache);
    DefinirInstanceRessources(HInstancePrincipal, HInstancePrincipal);
    TSingletonDictionnaireTraductions::Reinitialiser();
  }

  fs::path FDossier;
};

TEST_F(HooksTraduction, DemarrageAvecLeModuleParDefaut) {
  // The core layer's initialisation routes every resource string through the dictionary.
  InitialiserCore();
  // anglais.lng is named but not written to the folder; only the default module exists.
  EcrireFichier(FDossier / "Config.lng", "en=anglais.lng\r\nDefaut=francais.lng\r\n");
  EcrireModule(FDossier / "francais.lng",
               "<chaine cle=\"STestHooksEleve\">Élève (module)</chaine>"
               "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1036</chaine>");
  const String Programme = NomFichierModule(HInstancePrincipal);
  ASSERT_FALSE(Programme.empty());

  const THandleModule Module = LoadResourceModuleModifiee(Programme);
  ASSERT_NE(Module, 0u);
  EXPECT_EQ(Module, InstanceRessources(HInstancePrincipal));
  EXPECT_EQ(NomFichierModule(Module), Chemin(FDossier / "francais.lng"));
  EXPECT_EQ(Texte(STestHooksEleve), u"Élève (module)");
  EXPECT_NO_THROW(VerifierModuleDeRessources());

  // Another name than a loaded module's: the module is loaded all the same, the answer is 0.
  EXPECT_EQ(LoadResourceModuleModifiee(u"/ailleurs/autre"), 0u);
  EXPECT_NE(InstanceRessources(HInstancePrincipal), HInstancePrincipal);
}

TEST_F(HooksTraduction, SansModuleLeDemarrageSArrete) {
  const struct {
    const char* Config;  // nullptr: no Config.lng
    const char16_t* Trace;
  } Cas[] = {
      {nullptr, nullptr},
      {"Defaut=absent.lng\r\n", u"Fichier Config.lng incorrect"},
      {"en=anglais.lng\r\n", u"Fichier Config.lng incorrect"},
  };
  for (const auto& C : Cas) {
    Remettre();
    // Removed for each case, so that the first one, which writes no file, really runs without it.
    fs::remove(FDossier / "Config.lng");
    TChangementDeLangue::DefinirRepertoireProgramme(Chemin(FDossier));
    if (C.Config) EcrireFichier(FDossier / "Config.lng", C.Config);
    TCustomTraceur Traceur;
    EXPECT_EQ(LoadResourceModuleModifiee(NomFichierModule(HInstancePrincipal), &Traceur), 0u);
    if (C.Trace) {
      EXPECT_NE(TexteTrace(Traceur).find(C.Trace), String::npos);
    }
    // A failed load leaves the built-in text in use.
    EXPECT_EQ(Texte(STestHooksEleve), u"Élève");
    try {
      VerifierModuleDeRessources();
      // Reached only if the check returned without throwing.
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Installation incorrecte : impossible de charger le module de ressources.");
    }
  }
}

}  // namespace
}  // namespace qv
