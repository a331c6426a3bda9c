// The half-board control of each date. The record, its index by date and GetNumeroControle come
// from TableDor_ControleDemiPension.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_ControleDemiPension.schema.h"

namespace qv {

class TXiControleDemiPension : public TXiControleDemiPension_Base {
  QV_CLASSE(TXiControleDemiPension)
 public:
  using TXiControleDemiPension_Base::TXiControleDemiPension_Base;

  // The meal is locked on that date; false without a control (or for another meal value).
  bool EstRepasVerrouille(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const;
  // ANumero: the date's control, 0 when none; true when it exists and counts registered students
  // or meals to prepare for that meal.
  bool EstRepasSaisi(TypeGenreRepasEleve AGenreRepas, Cardinal& ANumero, TDateTime ADate) const;
};

}  // namespace qv
