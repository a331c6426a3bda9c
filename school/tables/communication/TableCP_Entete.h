// The print headers, common to the product's bases: the logo and the five text lines printed at
// the top of documents. One built-in header, the main one, can be neither deleted nor given a
// second of its kind; TXiEnteteCP keeps its number. The record, TXiEnteteCP_Base and its indexes
// come from TableDor_Entete.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/TableDor_Entete.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiEnteteCP : public TXiAvecNumeroPropre<TXiEnteteCP_Base> {
  QV_CLASSE(TXiEnteteCP)
 public:
  TXiEnteteCP() = default;

  // Zeroed; a user's header showing its logo (84 by 84, proportions kept, on the right, framed)
  // and its five text lines (sizes 9, 9, 8, 8, 8; styles 2, 2, 0, 1, 0), aligned left.
  void InitialiserContenu(TypeEnteteCP& AEnregistrement) override;
  // Every header but the main one.
  bool EstSupprimable(Cardinal ANumero) override;

  // The built-in main header (0: none yet).
  Cardinal NumeroEntetePrincipal() const noexcept { return NumeroPropre(); }
  void SetNumeroEntetePrincipal(Cardinal ANumero) { SetNumeroPropre(ANumero); }
};

}  // namespace qv
