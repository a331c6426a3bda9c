// A fresh temporary folder for each test of the path, file, folder and registry helpers, and
// a scoped environment variable.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/base/Unicode.h"

namespace qv::test {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    const char* Racine = std::getenv("QV_TEST_TMP");
    std::filesystem::path Base = Racine && *Racine ? Racine : testing::TempDir();
    std::filesystem::create_directories(Base);
    std::string Modele = (Base / "chemins-XXXXXX").string();
    if (!mkdtemp(Modele.data())) throw std::runtime_error("mkdtemp");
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
  // The folder, or a path inside it, as a String ending without delimiter.
  String Texte(const std::string& ARelatif = {}) const {
    return Utf8VersString((ARelatif.empty() ? FChemin : FChemin / ARelatif).string());
  }
  void Ecrire(const std::string& ARelatif, const std::string& AContenu) const {
    std::filesystem::create_directories((FChemin / ARelatif).parent_path());
    std::ofstream(FChemin / ARelatif, std::ios::binary) << AContenu;
  }
  std::string Lire(const std::string& ARelatif) const {
    std::ifstream F(FChemin / ARelatif, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(F), {});
  }

 private:
  std::filesystem::path FChemin;
};

// Sets (or unsets, with no value) an environment variable for the life of the object.
class VariableTemporaire {
 public:
  VariableTemporaire(const char* ANom, std::optional<std::string> AValeur) : FNom(ANom) {
    if (const char* Ancienne = std::getenv(ANom)) FAncienne = Ancienne;
    if (AValeur)
      setenv(ANom, AValeur->c_str(), 1);
    else
      unsetenv(ANom);
  }
  ~VariableTemporaire() {
    if (FAncienne)
      setenv(FNom.c_str(), FAncienne->c_str(), 1);
    else
      unsetenv(FNom.c_str());
  }

 private:
  std::string FNom;
  std::optional<std::string> FAncienne;
};

}  // namespace qv::test
