// The blocks of notation, the timetable calculator, the diploma, the absence survey, the
// national import and the Notanet export. Current layouts (C = Canary):
//
// "NOT" (TParametresNotation), 116 bytes:
//   name | Cardinal comparison kind (a byte) | Cardinal deviation up | Cardinal deviation down |
//   Cardinal notation kind of new classes (a byte) | Boolean general average shown | Boolean
//   groupings' results shown | Cardinal services' scale | 7 x (C, Cardinal appraisal size, C) |
//   Boolean annual averages of services | Boolean multi-year average | Boolean abbreviations
// Below 12 the block ends after the groupings' flag, below 21 after the appraisal sizes.
//
// "CALC" (TParametresCalculateur), 255 bytes, one layout in every version:
//   name | 11 x Integer options | 9 x (Integer start, end, step) multi-calculation criteria 1..9 |
//   Boolean around half-board | Cardinal fortnight options | 4 x Cardinal weights (max, morning,
//   day, afternoon) | Cardinal days to ignore | Boolean half-board services | Cardinal meeting
//   grouping | Cardinal constraints per resource | 11 x (Boolean, Byte, ShortInt, ShortInt)
//   relaxations | Int64 diagnostics not applied (bits 0-4 only) | Boolean violations | Boolean
//   spread | Boolean thresholds | 2 x 3 x Byte optimisation priorities
//
// "BRE" (TParametresBrevet), 28 bytes:
//   name | Cardinal rounding (a byte) | C | 2 x Cardinal thresholds | C | Boolean
//
// "DEP" (TParametresDEP), not in the file (its rollback copy only), 31 bytes + 8 per date:
//   name | Double threshold | C | for half-days 0 and 1: Integer n, n x Double dates | C | Integer
// Below 20.0.0.0 it is its name alone (the year block carries the survey data).
//
// "PGEP" (TParametresGEP), 18 bytes: name | Boolean | Cardinal | Boolean | Cardinal (a byte)
// "EXP" (TParametresExportNotanet), 12 bytes: name | Cardinal (a byte) | Boolean
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"

namespace qv {

QV_BLOC_PARAMETRES_DOR(TNetParametresNotation)
QV_BLOC_PARAMETRES_DOR(TNetParametresCalculateur)
QV_BLOC_PARAMETRES_DOR(TNetParametresBrevet)
QV_BLOC_PARAMETRES_DOR(TNetParametresGEP)
QV_BLOC_PARAMETRES_DOR(TNetParametresExportNotanet)

class TNetParametresDEP : public TNetParametresBaseDorvan {
 public:
  using TNetParametresBaseDorvan::TNetParametresBaseDorvan;
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
  // Canary, the half-day list, Canary, Integer: what the year block of older bases carries.
  void LireEnquete(IFormatter* AFormatter);
};

}  // namespace qv
