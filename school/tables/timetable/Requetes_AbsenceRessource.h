// The queries over resource absences: the status an absence's motive gives to its resource.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_MotifAbsenceRessource.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiAbsenceRessource;

class TRequetesAbsenceRessource : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesAbsenceRessource(TXiAbsenceRessource* AAbsences, TXiMotifAbsenceRessource* AMotifs)
      : FAbsences(AAbsences), FMotifs(AMotifs) {}

  // The status the absence's motive gives to the absence's resource genre; SMAucun when the
  // absence or its motive does not exist.
  TypeStatutMotif StatutDAbsence(Cardinal AAbsence) const;

 private:
  TXiAbsenceRessource* FAbsences;
  TXiMotifAbsenceRessource* FMotifs;
};

}  // namespace qv
