// The guardians' family situations: labels and national codes, no two with the same long label. The record
// and the indexes come from TableDor_Situation.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Situation.schema.h"

namespace qv {

class TXiSituation : public TXiSituation_Base {
  QV_CLASSE(TXiSituation)
 public:
  using TXiSituation_Base::TXiSituation_Base;

  // The article of that long label, as the unique index compares it; 0 when none.
  Cardinal GetNumeroParLibelleLong(const String& ALibelleLong) const;
};

}  // namespace qv
