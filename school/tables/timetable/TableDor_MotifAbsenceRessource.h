// The motives of resource absences, with the status each gives to an absent resource of each
// genre. The record and TXiMotifAbsenceRessource_Base (indexes, built-in origins) come from
// TableDor_MotifAbsenceRessource.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_MotifAbsenceRessource.schema.h"

namespace qv {

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
  QV_CLASSE(TXiMotifAbsenceRessource)
 public:
  using TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base;

  // The motive exists and is a built-in one.
  bool EstMotifPreExistant(Cardinal ANumero) const;
  // The status the motive gives to a resource of that genre; SMAucun for a missing motive.
  TypeStatutMotif GetStatutMotif(Cardinal ANumero, TypeGenreRessource AGenre) const;
};

}  // namespace qv
