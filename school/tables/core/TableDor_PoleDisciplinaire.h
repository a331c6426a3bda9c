// The disciplinary poles and their coordinating teacher. The record and TXiPoleDisciplinaire_Base
// with its indexes and reference come from TableDor_PoleDisciplinaire.schema; the one built-in
// pole, the empty pole, is known by its number, which the table keeps.
#pragma once

#include "school/tables/core/TableDor_PoleDisciplinaire.schema.h"

namespace qv {

class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base {
  QV_CLASSE(TXiPoleDisciplinaire)
 public:
  using TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base;

  // The empty pole: neither modifiable nor deletable (0: none yet).
  Cardinal NumeroPoleVide() const noexcept { return FNumeroPoleVide; }
  void DefinirPoleVide(Cardinal ANumero) noexcept { FNumeroPoleVide = ANumero; }
  bool EstModifiable(Cardinal ANumero) override { return ANumero != FNumeroPoleVide || !ANumero; }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }

 private:
  Cardinal FNumeroPoleVide = 0;
};

}  // namespace qv
