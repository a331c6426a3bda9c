// The rights precisions: each gives one kind of right to one beneficiary on one object; a
// second precision of a kind for the same beneficiary and object is refused, and a beneficiary
// or object a precision names cannot be deleted while it exists. The record,
// TXiPrecisionDroit_Base with its indexes and references come from
// TableDor_PrecisionDroit.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_PrecisionDroit.schema.h"

namespace qv {

class TXiPrecisionDroit : public TXiPrecisionDroit_Base {
  QV_CLASSE(TXiPrecisionDroit)
 public:
  using TXiPrecisionDroit_Base::TXiPrecisionDroit_Base;

  // The precisions of one beneficiary, in the order of its index (kind, then object).
  TCardinalDynArray GetListePrecisionsPour(TypeGenrePrecisionDroitPour AGenre, Cardinal ANumeroPour) const;
  // The precisions on one object, in the order of the unique index (beneficiary, then kind).
  TCardinalDynArray GetListePrecisionsSur(TypeGenrePrecisionDroitSur AGenre, Cardinal ANumeroSur) const;
};

}  // namespace qv
