// The lines of students' absences and lateness in the national exchange format. The record and
// the table's base class come from TableDor_AbsenceFormatGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_AbsenceFormatGEP.schema.h"

namespace qv {

class TXiAbsenceFormatGEP : public TXiAbsenceFormatGEP_Base {
  QV_CLASSE(TXiAbsenceFormatGEP)
 public:
  // The reasons' tables (absence and lateness reasons) are taken as any table of the base.
  TXiAbsenceFormatGEP(TXiEleve* AEleves, TXiClientServeur_* AMotifsAbsence, TXiClientServeur_* AMotifsRetard)
      : TXiAbsenceFormatGEP_Base(AEleves), FMotifsAbsence(AMotifsAbsence), FMotifsRetard(AMotifsRetard) {}

  // The table of a line's reason: the lateness reasons for T_Retard, the absence reasons
  // otherwise.
  TXiClientServeur_* TableDesMotifs(TypeGenreAbsence AGenre) const {
    return AGenre == T_Retard ? FMotifsRetard : FMotifsAbsence;
  }

 private:
  TXiClientServeur_* FMotifsAbsence;
  TXiClientServeur_* FMotifsRetard;
};

}  // namespace qv
