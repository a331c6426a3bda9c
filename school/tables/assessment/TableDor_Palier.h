// The competence levels. The record, TXiPalier_Base and its indexes come from
// TableDor_Palier.schema.
#pragma once

#include "school/tables/assessment/TableDor_Palier.schema.h"

namespace qv {

class TXiPalier : public TXiPalier_Base {
  QV_CLASSE(TXiPalier)
 public:
  using TXiPalier_Base::TXiPalier_Base;

  // Unique for a non-empty external identifier, left out of the index when it is empty.
  TypeModeIndexation ModeIndexationIdLPC(const TypePalier& APalier) const override;

  // The level coded "P3", 0 when the base has none.
  Cardinal GetNumeroPalierP3() const { return GetNumeroPalierDeCode(u"P3"); }
};

}  // namespace qv
