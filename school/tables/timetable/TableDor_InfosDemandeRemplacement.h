// The replacement requests of cancelled courses: one per cancellation, week and teacher asked.
// The record, TXiInfosDemandeRemplacement_Base with its indexes, references and lookups by
// cancellation, letter and teacher come from TableDor_InfosDemandeRemplacement.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.schema.h"

namespace qv {

class TXiInfosDemandeRemplacement : public TXiInfosDemandeRemplacement_Base {
  QV_CLASSE(TXiInfosDemandeRemplacement)
 public:
  using TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base;

  // The requests of the cancellation (by week, then teacher) whose week is one of ADomaine's
  // weeks 1 to 52: a request for a week outside them is never given.
  TCardinalDynArray DemandesDAnnulationSurDomaine(Cardinal ANumeroAnnulation, const TypeDomaine& ADomaine) const;
};

}  // namespace qv
