// The current school base of the import dialog's window tests, made apart from the window's
// headers: the school tables and the control library's colours name one type each their own way,
// so that no source includes both.
#pragma once

#include <memory>

#include "core/base/Types.h"

namespace qv {
namespace test {

class TBaseImportEcran {
 public:
  TBaseImportEcran();
  ~TBaseImportEcran();
  TBaseImportEcran(const TBaseImportEcran&) = delete;
  TBaseImportEcran& operator=(const TBaseImportEcran&) = delete;

  // The subject of that label and code (0: none).
  static Cardinal Matiere(const String& ALibelle, const String& ACode);
  // The automatic import's settings service put in the base's list.
  void AjouterServiceParametresImportKrt();

 private:
  struct TBase;
  std::unique_ptr<TBase> FBase;
};

}  // namespace test
}  // namespace qv
