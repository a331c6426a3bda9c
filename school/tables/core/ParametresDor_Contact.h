// The contact parameters of the school base: the telephone prefix written in new mobile
// numbers.
#pragma once

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresContact : public TParametresBase {
  QV_CLASSE(TParametresContact)
 public:
  // The operation of SetIndicatifTelephonique (one string of empty name).
  static constexpr Integer cOperationIndicatif = 0;

  TParametresContact() = default;

  void InitialiserValeurs() override;
  const String& GetIndicatifTelephonique() const noexcept { return FIndicatifTelephonique; }
  void SetIndicatifTelephonique(const String& AValeur);
  std::span<const TOperationParametresBase> GetOperations() const override;

 private:
  String FIndicatifTelephonique;
};

}  // namespace qv
