// The server's own calls of the internship sessions' and offers' services of the current base (the
// imports, the cleaning of a base for a new year), each answering whether it went through
// (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised). The creation makes the new session the current one of its table; an empty array calls
// nothing and answers true.
#pragma once

#include "core/base/Type_IntervalDatetime.h"
#include "core/base/Types.h"
#include "school/tables/life/TableDor_SessionDeStage.enregistrement.h"

namespace qv {

bool CreerSessionDeStageSurModele(const TypeSessionDeStage& ASessionDeStage);
bool ModifierSessionDeStageDates(Cardinal ANumeroSessionDeStage, const TIntervalDatetimeDynArray& ADates);
bool SupprimerSessionDeStageTableau(const TCardinalDynArray& ATableauSessionsDeStage);
bool SupprimerOffreDeStageTableau(const TCardinalDynArray& ATableauOffresDeStage);

}  // namespace qv
