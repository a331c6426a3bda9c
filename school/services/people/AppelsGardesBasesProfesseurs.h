// The server's own call of the teacher-edition bases' service of the current base (the cleaning
// of a base for a new year): an array of records deleted, answering whether it went through
// (school/services/core/AppelsServicesGardes.h: an empty array fetches nothing and answers true;
// one nested level, rolled back when anything is raised; false on an error result).
#pragma once

#include "core/base/Types.h"

namespace qv {

bool SupprimerBasesProfesseursTableau(const TCardinalDynArray& ATableauArticles);

}  // namespace qv
