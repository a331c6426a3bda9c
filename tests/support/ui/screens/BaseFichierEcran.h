// A school base on disk for the window's tests, made apart from the window's headers (the school
// services' headers and the control library's colours name one type each their own way, so that
// no source includes both): the test process set up to open base files through the server's
// instantiator and base-file manager, the administration of the base file published, and in the
// folder given the base "Ecole.vlt" of the year 2026-2027 (a class and a student), its copy
// "Copie.vlt" and "Ancienne.vlt", the same base moved to 2025-2026; Ecole.vlt loaded in the
// served slot as the current base, the clock on 2026-12-14, the photos kept under the data
// folder. Its end undoes all that.
#pragma once

#include <filesystem>
#include <memory>

#include "core/base/Types.h"
#include "school/tables/parameters/Type_InformationBase.h"

namespace qv {
namespace test {

class TBaseFichierEcran {
 public:
  explicit TBaseFichierEcran(const std::filesystem::path& ADossier);
  ~TBaseFichierEcran();
  TBaseFichierEcran(const TBaseFichierEcran&) = delete;
  TBaseFichierEcran& operator=(const TBaseFichierEcran&) = delete;

  // Whether the set-up went to its end (Ecole.vlt loaded as the current base).
  bool Prete() const;
  std::filesystem::path Base() const;

  // AFichier read back in the served slot (the base there closed unwritten first): false when it
  // cannot be read; how many entries of AOperation its history holds, and its teachers.
  struct TRelu {
    bool Lue = false;
    Integer Operations = 0, Professeurs = 0;
  };
  TRelu Relire(const std::filesystem::path& AFichier, TypeInfoBaseOperation AOperation);

  // A student "Dupont" "Jean" in the loaded base, given a photo (a small JPEG picture), then the
  // next-year preparation archive AZip built from the base with its photos in named mode, and
  // his photo file removed, so that only the archive holds it. The file where the base keeps his
  // photo (empty when something failed).
  std::filesystem::path ArchiverPhotoEleve(const std::filesystem::path& AZip);

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace test
}  // namespace qv
