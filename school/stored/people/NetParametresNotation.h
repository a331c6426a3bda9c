// The blocks of notation ("NOT"), the timetable calculator ("CALC"), the diploma ("BRE"), the
// absence survey ("DEP"), the national import ("PGEP") and the Notanet export ("EXP"), declared
// in NetParametresNotation.blocs field by field in stored order; "DEP" is not in the file (its
// rollback copy only). The rules of "CALC": Options, 11 x Integer options then 9 x (Integer
// start, end, step) multi-calculation criteria 1..9; Assouplissements, 11 x (Boolean, Byte,
// ShortInt, ShortInt); Priorites, 2 x 3 x Byte optimisation choices, each checked at reading.
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresNotation.blocs.h"

namespace qv {

// TNetParametresDEP's LireEnquete reads the survey's part, Canary, the half-day list, Canary,
// Integer: what the year block of older bases carries too.

}  // namespace qv
