// The rooms read from the national staff and timetable export, each once by its name; a room of
// the school may point to the imported room it matches. The record and TXiSalleGEP_Base come
// from TableDor_SalleGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_SalleGEP.schema.h"

namespace qv {

class TXiSalleGEP : public TXiSalleGEP_Base {
  QV_CLASSE(TXiSalleGEP)
 public:
  TXiSalleGEP() = default;

  // The imported room of that exact name, 0 when none.
  Cardinal ChercherParNom(StringView ANom) const;
};

}  // namespace qv
