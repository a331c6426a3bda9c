// The absences of resources over a span of annual places. The record, the reference of the
// resource by its genre and the index by resource come from TableDor_AbsenceRessource.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/timetable/TableDor_AbsenceRessource.schema.h"

namespace qv {

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
  QV_CLASSE(TXiAbsenceRessource)
 public:
  using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

  // The weeks the absence covers, from the week of its first place to that of its last (an
  // annual place's week is its place divided by the grid's places of a week, plus one); no
  // week for a missing absence, a grid without places or a last place before the first.
  TypeDomaine DomaineDAbsence(Cardinal ANumero) const;
  // A non-empty list of absences that all have the first one's motive.
  bool ToutesDeMemeMotif(const TCardinalDynArray& AAbsences) const;
};

}  // namespace qv
