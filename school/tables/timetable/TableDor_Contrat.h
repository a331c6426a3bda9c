// The contract kinds of divisions (codes and labels of the national systems): a code is unique,
// and the default contract, the one whose code is empty, cannot be deleted. The record and
// TXiContrat_Base with its code index come from TableDor_Contrat.schema.
#pragma once

#include "school/tables/timetable/TableDor_Contrat.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiContrat : public TXiAvecNumeroPropre<TXiContrat_Base> {
  QV_CLASSE(TXiContrat)
 public:
  TXiContrat() = default;

  // Exact lookup; 0 when none.
  Cardinal ChercherParCode(const String& ACode) const;

  // Every contract but the default one.
  bool EstSupprimable(Cardinal ANumero) override;

  // The default contract (0: none yet).
  Cardinal NumeroContratParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroContratParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }
};

}  // namespace qv
