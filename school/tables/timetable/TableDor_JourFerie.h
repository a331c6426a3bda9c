// The school year's public holidays and closed days: date ranges, first and last day included.
// The record, TXiJourFerie_Base and its indexes come from TableDor_JourFerie.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_JourFerie.schema.h"

namespace qv {

class TXiJourFerie : public TXiJourFerie_Base {
  QV_CLASSE(TXiJourFerie)
 public:
  using TXiJourFerie_Base::TXiJourFerie_Base;

  // The holiday covering the date (time of day included): the first range ending at or after
  // it, when it starts at or before it; 0 otherwise. Ranges are not expected to overlap.
  Cardinal JourFerieDeDate(TDateTime ADate) const;
  bool EstFerie(TDateTime ADate) const { return JourFerieDeDate(ADate) != 0; }
};

}  // namespace qv
