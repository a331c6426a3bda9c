// The server's own calls of the internships' service of the current base (the imports, the
// cleaning of a base for a new year), each answering whether it went through
// (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised). The creation makes the new internship the current one of its table; an empty array
// calls nothing and answers true.
#pragma once

#include "core/base/Type_IntervalDatetime.h"
#include "core/base/Types.h"
#include "school/tables/life/TableDor_Stage.enregistrement.h"

namespace qv {

bool CreerStageSurModele(const TypeStage& AStage);
bool ModifierStageDates(Cardinal ANumeroStage, const TIntervalDatetimeDynArray& ADates);
bool ModifierStageSujetDetaille(Cardinal ANumeroStage, const String& ASujetDetaille);
bool SupprimerStageTableau(const TCardinalDynArray& ATableauStages);

}  // namespace qv
