// The exit regimes (code unique). The built-in default one, which every new student takes, can
// be neither changed nor deleted; the base's initial-articles manager gives its number. The
// record, TXiRegimeSortie_Base and its code index come from TableDor_RegimeSortie.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_RegimeSortie.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiRegimeSortie : public TXiAvecNumeroPropre<TXiRegimeSortie_Base> {
  QV_CLASSE(TXiRegimeSortie)
 public:
  using TXiAvecNumeroPropre<TXiRegimeSortie_Base>::TXiAvecNumeroPropre;

  // 0 at construction and after Vider.
  Cardinal NumeroRegimeSortieParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroRegimeSortieParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }
  // False for the default exit regime, true otherwise.
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroRegimeSortieParDefaut(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroRegimeSortieParDefaut(); }
};

}  // namespace qv
