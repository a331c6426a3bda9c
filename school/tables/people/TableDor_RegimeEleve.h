// The students' regimes (meals taken, boarding), long label unique. The record and
// TXiRegimeEleve_Base come from TableDor_RegimeEleve.schema.
#pragma once

#include "school/tables/people/TableDor_RegimeEleve.schema.h"

namespace qv {

class TXiRegimeEleve : public TXiRegimeEleve_Base {
  QV_CLASSE(TXiRegimeEleve)
 public:
  // The regime whose long label is empty; 0 when none.
  Cardinal GetRegimeSansLibelle() const { return ChercherParLibelleLong(String()); }
  // Every regime in long-label order.
  TCardinalDynArray NumerosRegimesParLibelle() const;
};

}  // namespace qv
