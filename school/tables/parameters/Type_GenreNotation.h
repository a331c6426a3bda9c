// The notation-period kinds of classes and groups, and their display labels.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

// How a class or a group is graded over the year: no period yet, by terms, by half-years,
// continuously over the year, or a mix of them.
QV_ENUMERATION(TypeGenreNotation, Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple)

// "Indéterminée", "Trimestrielle", "Semestrielle", "Continue" or "Multiple" (resource texts);
// ERangeError for a value outside the enumeration (one read from a file or a peer).
String LibelleGenreNotation(TypeGenreNotation AGenre);

}  // namespace qv
