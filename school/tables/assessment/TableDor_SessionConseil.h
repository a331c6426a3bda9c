// The council sessions. The record, the unique label, the sessions by end (latest first) and by
// grading period come from TableDor_SessionConseil.schema; here: a new session's defaults.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_SessionConseil.schema.h"

namespace qv {

class TXiSessionConseil : public TXiSessionConseil_Base {
  QV_CLASSE(TXiSessionConseil)
 public:
  using TXiSessionConseil_Base::TXiSessionConseil_Base;

  // Starts today (the clock's day) when it lies within the school year, else on the year's first
  // date, and ends seven days later; each session day begins where the timetable's day ends, at
  // the grid's resolution, two sequences long; the annual grading period; teachers mandatory.
  void InitialiserContenu(TypeSessionConseil& ASession) override;
};

}  // namespace qv
