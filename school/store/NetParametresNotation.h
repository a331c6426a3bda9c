// The blocks of notation, the timetable calculator, the diploma, the absence survey, the
// national import and the Notanet export. Current layouts (C = Canary):
//
// "NOT" (TParametresNotation), 116 bytes:
//   name | Cardinal comparison kind (a byte) | Cardinal deviation up | Cardinal deviation down |
//   Cardinal notation kind of new classes (a byte) | Boolean general average shown | Boolean
//   groupings' results shown | Cardinal services' scale | 7 x (C, Cardinal appraisal size, C) |
//   Boolean annual averages of services | Boolean multi-year average | Boolean abbreviations
// Below 12 the block ends after the groupings' flag, below 21 after the appraisal sizes.
#pragma once

#include "school/store/NetParametresBaseDor.h"

namespace qv {

class TNetParametresNotation : public TNetParametresBaseDorvan {
 public:
  using TNetParametresBaseDorvan::TNetParametresBaseDorvan;
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

}  // namespace qv
