// The guardians' professions: labels and national codes, no two with the same long label. The record
// and the indexes come from TableDor_Profession.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Profession.schema.h"

namespace qv {

class TXiProfession : public TXiProfession_Base {
  QV_CLASSE(TXiProfession)
 public:
  using TXiProfession_Base::TXiProfession_Base;

  // The article of that long label, as the unique index compares it; 0 when none.
  Cardinal GetNumeroParLibelleLong(const String& ALibelleLong) const;
};

}  // namespace qv
