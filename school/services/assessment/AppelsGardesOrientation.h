// The server's own calls of the students' orientation entries' service of the current base (web
// data entry, the cleaning of a base for a new year), each answering whether it went through
// (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised). The creation makes the new entry the current one of its table.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_OrientationEleve.enregistrement.h"

namespace qv {

bool CreerOrientationEleve(Cardinal ANumeroEleve, TypeGenreOrientation AGenreOrientation, Cardinal AOrdre,
                           TypeOrigineSaisieOrientation AOrigineSaisie);
bool ModifierOrientationEleve(Cardinal ANumeroOrientationEleve, const TypeOrientationEleve& AOrientationEleve);
bool SupprimerOrientationEleve(Cardinal ANumeroOrientationEleve);

}  // namespace qv
