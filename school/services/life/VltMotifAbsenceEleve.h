// The students' absence reasons of the current school base: a reason found by its label, its
// colour, whether an absence uses it and whether it is a dispensation (whose absences count no
// half-day).
#pragma once

#include "core/base/Types.h"

namespace qv {

struct TypeMotifAbsenceEleve;

class TMotifAbsenceEleve {
 public:
  TMotifAbsenceEleve() = delete;
  // The reason whose label, blanks trimmed at both ends, is the given one so trimmed, exactly
  // (case included), in base A_IBase (the current one when negative); 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, const TypeMotifAbsenceEleve& AArticle);
  static Cardinal GetArticleNumero(const TypeMotifAbsenceEleve& AArticle) { return GetArticleNumero(-1, AArticle); }
  // The reason's colour; white ($FFFFFF) for a missing reason.
  static Integer GetCouleur(Cardinal ANumero);
};

// Some absence has that reason (0: some absence has none); false for a reason that does not
// exist.
bool MotifAbsenceEleveEstUtilise(Cardinal ANumeroMotif);
// The reason is a dispensation; false for 0 or a missing reason.
bool MotifAbsenceEleveEstDispense(Cardinal ANumeroMotif);

}  // namespace qv
