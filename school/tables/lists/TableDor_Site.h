// The sites (campuses) of the school: the built-in principal site and the users' own. Every site
// is modifiable; only the principal site's deletion is refused. The record, TXiSite_Base and its
// indexes come from TableDor_Site.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Site.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiSite : public TXiAvecNumeroPropre<TXiSite_Base> {
  QV_CLASSE(TXiSite)
 public:
  TXiSite() = default;

  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroSitePrincipal(); }

  // Set by the built-in-articles manager; 0 while absent. A rollback puts it back.
  Cardinal NumeroSitePrincipal() const noexcept { return NumeroPropre(); }
  void SetNumeroSitePrincipal(Cardinal ANumero) { SetNumeroPropre(ANumero); }
};

}  // namespace qv
