// A fresh folder for one test (under $QV_TEST_TMP, else the test framework's temporary folder),
// removed with everything in it at the end of the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/Unicode.h"

namespace qv {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    namespace fs = std::filesystem;
    const char* Racine = std::getenv("QV_TEST_TMP");
    const fs::path Base = Racine && *Racine ? fs::path(Racine) : fs::path(testing::TempDir());
    fs::create_directories(Base);
    std::string Modele = (Base / "qv-XXXXXX").string();
    if (!::mkdtemp(Modele.data())) throw std::runtime_error("mkdtemp");
    FChemin = Modele;
  }
  ~DossierTemporaire() {
    std::error_code E;
    std::filesystem::remove_all(FChemin, E);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& Chemin() const { return FChemin; }
  String Fichier(const char* ANom) const { return Utf8VersString((FChemin / ANom).string()); }

 private:
  std::filesystem::path FChemin;
};

}  // namespace qv
