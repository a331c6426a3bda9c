// The place ranges at which a council cannot be placed. The record and the council's ranges by
// end come from TableDor_IndisponibiliteConseil.schema; here: the ranges of a session's councils.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.schema.h"

namespace qv {

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
  QV_CLASSE(TXiIndisponibiliteConseil)
 public:
  using TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base;

  // In article order.
  TCardinalDynArray GetListeIndisponibilitesConseilsDeSession(Cardinal ASession) const;
};

}  // namespace qv
