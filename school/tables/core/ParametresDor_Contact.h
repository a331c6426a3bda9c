// The contact parameters of the school base: the telephone prefix written in new mobile
// numbers.
#pragma once

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresContact : public TParametresBase {
  QV_PARAMETRES(TParametresContact)

  // The operation of SetIndicatifTelephonique (one string of empty name).
  static constexpr Integer cOperationIndicatif = 0;

  const String& GetIndicatifTelephonique() const noexcept { return FIndicatifTelephonique; }
  void SetIndicatifTelephonique(const String& AValeur);

 private:
  String FIndicatifTelephonique;
};

}  // namespace qv
