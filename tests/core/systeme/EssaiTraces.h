// What the trace tests share: a fixed clock (GHeureFixe, which a test may change) and a clean
// folder of their own for each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/base/DateHeure.h"
#include "core/systeme/Trace.h"
#include "core/base/Unicode.h"

namespace qv::test {

// Shared by every source that includes this header. A test changes it to move the time, and SetUp
// sets it again.
inline THorodatage GHeureFixe;

// Reads GHeureFixe at each call, so a change made in mid-test shows in the next time asked for.
inline TDateTime HorlogeFixe() {
  return EncodeDateTime(GHeureFixe.Annee, GHeureFixe.Mois, GHeureFixe.Jour, GHeureFixe.Heure, GHeureFixe.Minute,
                        GHeureFixe.Seconde, GHeureFixe.Milliseconde);
}

class TEssaiTraces : public ::testing::Test {
 protected:
  explicit TEssaiTraces(const char* ADossier) : FNomDossier(ADossier) {}

  void SetUp() override {
    GHeureFixe = THorodatage{2024, 3, 5, 7, 8, 9, 45};
    // DefinirHorloge hands back the clock it replaces. TearDown needs it to leave later tests the
    // clock they had.
    FHorlogePrecedente = DefinirHorloge(&HorlogeFixe);
    const char* Env = std::getenv("QV_TEST_TMP");
    // An unset variable and an empty one both fall back to the folder gtest provides.
    const std::filesystem::path Base = Env && *Env ? std::filesystem::path(Env) : std::filesystem::path(::testing::TempDir());
    FDossier = Base / FNomDossier / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Emptied before the test, not after it, so a test's files stay on disk for inspection until
    // its next run.
    std::filesystem::remove_all(FDossier);
    std::filesystem::create_directories(FDossier);
  }
  void TearDown() override { DefinirHorloge(FHorlogePrecedente); }

  String Chemin(const std::string& ANom) const { return Utf8VersString((FDossier / ANom).string()); }
  std::string Lire(const std::string& ANom) const {
    std::ifstream F(FDossier / ANom, std::ios::binary);
    std::stringstream S;
    S << F.rdbuf();
    return S.str();
  }

  // Only the pointer is kept, so the text given to the constructor must outlive the fixture, as a
  // literal does.
  const char* FNomDossier;
  std::filesystem::path FDossier;
  THorloge FHorlogePrecedente;
};

}  // namespace qv::test
