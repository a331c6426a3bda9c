// The sequences of the school day in which absences are entered. The record, the table's base
// class and its unique code index come from TableDor_SequenceAbsence.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_SequenceAbsence.schema.h"

namespace qv {

class TXiSequenceAbsence : public TXiSequenceAbsence_Base {
  QV_CLASSE(TXiSequenceAbsence)
 public:
  TXiSequenceAbsence() = default;

  // The example origin of a code: the code, trimmed, compared ignoring case with "M1" to "M5"
  // and "S0" to "S4" gives OCSA_Expl_M1 to OCSA_Expl_S4; any other code the user's origin.
  static TypeOrigineCreationSequenceAbsence OrigineCreationDeCode(StringView ACode);
  // The example code of an origin ("M1" .. "S4"); empty for the user's.
  static String CodeDOrigine(TypeOrigineCreationSequenceAbsence AOrigine);
};

}  // namespace qv
