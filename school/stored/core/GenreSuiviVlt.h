// The kind of an absence or lateness that this product's follow-up layouts before 12 stored as
// a Word: 1 lateness, 3 a missed meal, 4 a missed night at the boarding school, any other value
// an absence.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

TypeGenreAbsenceRetard ConvertirGenreSuiviVLT(Word AGenreSuivi);

}  // namespace qv
