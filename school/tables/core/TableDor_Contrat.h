// The contract kinds of divisions (codes and labels of the national systems): a code is unique,
// and the default contract, the one whose code is empty, cannot be deleted.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/XiNumeroPropre.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeContrat(C) \
  C(Cardinal, Ident)             \
  C(String, Code)                \
  C(String, CodeGestion)         \
  C(String, LabelCourt)          \
  C(String, LabelLong)
QV_ENREGISTREMENT(TypeContrat)

class TXiContrat_Base : public TXiClientServeur<TypeContrat> {
  QV_CLASSE(TXiContrat_Base)
 public:
  TXiContrat_Base();

  // Exact lookup; 0 when none.
  Cardinal ChercherParCode(const String& ACode) const;

  TIndexComparaison<TypeContrat>* FIndexCode;  // unique
};

class TXiContrat : public TXiAvecNumeroPropre<TXiContrat_Base> {
  QV_CLASSE(TXiContrat)
 public:
  TXiContrat() = default;

  // Every contract but the default one.
  bool EstSupprimable(Cardinal ANumero) override;

  // The default contract (0: none yet).
  Cardinal NumeroContratParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroContratParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }
};

}  // namespace qv
