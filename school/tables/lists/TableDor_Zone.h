// The geographic zones of establishments (the academy, abroad, the public sectors...): the
// built-in zones, one of each origin, can be neither modified nor deleted. The record and
// TXiZone_Base with its indexes come from TableDor_Zone.schema.
#pragma once

#include "school/tables/lists/TableDor_Zone.schema.h"

namespace qv {

class TXiZone : public TXiZone_Base {
  QV_CLASSE(TXiZone)
 public:
  TXiZone() = default;

  // A user's zone that exists (neither a built-in zone nor a missing one).
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
};

}  // namespace qv
