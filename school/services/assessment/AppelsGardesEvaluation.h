// The server's own calls of the appraisals' service of the current base (web data entry, the
// cleaning of a base for a new year), each answering whether it went through
// (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised). The creation makes the new appraisal the current one of its table.
#pragma once

#include "core/base/Types.h"

namespace qv {

bool CreerAppreciation(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService, Cardinal ARangAppreciation,
                       Cardinal ANumeroPeriodeNotation, const String& AIntitule);
bool ModifierAppreciationIntitule(Cardinal ANumeroAppreciation, const String& AIntitule);
bool SupprimerAppreciation(Cardinal ANumeroAppreciation);
bool SupprimerAppreciationTableau(const TCardinalDynArray& ATableauAppreciations);

}  // namespace qv
