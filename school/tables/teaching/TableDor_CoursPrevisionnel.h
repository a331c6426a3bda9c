// Next year's forecast courses. The record, TXiCoursPrevisionnel_Base with its indexes and
// references come from TableDor_CoursPrevisionnel.schema; the compositions' list from
// Type_ListeCompositionCoursPrev.h.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.schema.h"

namespace qv {

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
  QV_CLASSE(TXiCoursPrevisionnel)
 public:
  using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;

  // The course of that pair, its record copied out; 0 when none.
  Cardinal LireParServiceEtAlignement(Cardinal ANumeroService, Cardinal ANumeroAlignement,
                                      TypeCoursPrevisionnel& ACours) const;
  Cardinal LireCoursDeAlignement(Cardinal ANumeroAlignement, TypeCoursPrevisionnel& ACours) const {
    return LireParServiceEtAlignement(0, ANumeroAlignement, ACours);
  }
  // The services of the course's alignment, else its own service. Raises
  // EExceptionArticleInexistant for a missing course.
  TCardinalDynArray ServicesDeCours(Cardinal ANumeroCours) const;
  // The weighting of the course's service, else of the lowest-numbered service of its alignment;
  // 0 when none.
  Cardinal PonderationDeCours(const TypeCoursPrevisionnel& ACours) const;
  // The record's compositions rebuilt from A, then B, then C: one item per lesson duration,
  // fortnight and split, in order of first appearance, lessons added up.
  static void FusionnerCompositions(const TypeListeCompositionCoursPrev& A, const TypeListeCompositionCoursPrev& B,
                                    const TypeListeCompositionCoursPrev& C, TypeCoursPrevisionnel& ACours);
};

}  // namespace qv
