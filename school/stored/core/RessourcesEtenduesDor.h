// A resource stored as the byte of its extended genre (TypeGenreRessourceEx) and its ident in the
// table the school base maps to that genre: the timetable changes' and publications' layouts read
// and write it alike, the timetabling product's older genre byte translated first.
#pragma once

#include "core/base/Types.h"
#include "core/serial/Erreur.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TNetXiDor;

// The timetabling product's genre byte below 20: its low seven bits when they name one of its
// genres (teacher to guardian), else the invalid genre's byte.
Byte GenreRessourceExKRTAvantDorvan(Byte AGenre) noexcept;

// Read: the genre byte as AGenreEx (a byte past the staff as the invalid genre) and the ident as
// the required number in that genre's table; past the staff, 0 and the error "Ressource
// inexistante".
void LireRessourceEtendue(TNetXiDor& ATable, Byte AGenre, Cardinal AIdent, TypeGenreRessourceEx& AGenreEx,
                          Cardinal& ANumero, TRef<IErreur>& AErreur);
// Written: the ident of ANumero in the table of AGenreEx, required; past the staff, 0 and the
// same error.
Cardinal IdentRessourceEtendue(TNetXiDor& ATable, TypeGenreRessourceEx AGenreEx, Cardinal ANumero,
                               TRef<IErreur>& AErreur);

}  // namespace qv
