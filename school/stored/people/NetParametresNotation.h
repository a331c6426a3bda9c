// The blocks of notation ("NOT"), the timetable calculator ("CALC"), the diploma ("BRE"), the
// absence survey ("DEP"), the national import ("PGEP") and the Notanet export ("EXP"). All but
// "CALC" are declared in NetParametresNotation.blocs, field by field in stored order; "DEP" is
// not in the file (its rollback copy only). Current layout of "CALC" (wire types of
// NetParametresBaseDor.h), 255 bytes, one layout in every version:
//   name | 11 x Integer options | 9 x (Integer start, end, step) multi-calculation criteria 1..9 |
//   Boolean around half-board | Cardinal fortnight options | 4 x Cardinal weights (max, morning,
//   day, afternoon) | Cardinal days to ignore | Boolean half-board services | Cardinal meeting
//   grouping | Cardinal constraints per resource | 11 x (Boolean, Byte, ShortInt, ShortInt)
//   relaxations | Int64 diagnostics not applied (bits 0-4 only) | Boolean violations | Boolean
//   spread | Boolean thresholds | 2 x 3 x Byte optimisation priorities
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresNotation.blocs.h"

namespace qv {

QV_BLOC_PARAMETRES_DOR(TNetParametresCalculateur)

// TNetParametresDEP's LireEnquete reads the survey's part, Canary, the half-day list, Canary,
// Integer: what the year block of older bases carries too.

}  // namespace qv
