// The course labels by week: which label a course carries in each week (at most one). The record,
// references, indexes and the lists of a course's rows (by week) and of a label's rows (by course,
// then week) come from TableDor_RelationCoursEtiquette.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.schema.h"

namespace qv {

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
  QV_CLASSE(TXiRelationCoursEtiquette)
 public:
  using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;

  // The row of that course and week, 0 when none.
  Cardinal ChercherParCoursEtSemaine(Cardinal ACours, Cardinal ASemaine) const;
  // The row's label; 0 for row 0 or a missing row.
  Cardinal EtiquetteDeRelation(Cardinal ARelation) const;
  // The course's label in that week, 0 when none.
  Cardinal EtiquetteDeCoursEnSemaine(Cardinal ACours, Cardinal ASemaine) const {
    return EtiquetteDeRelation(ChercherParCoursEtSemaine(ACours, ASemaine));
  }
  // True when every week of ADomaine has a row for the course and all carry the same label,
  // given in AEtiquette (0 otherwise); an empty week set gives False.
  bool EtiquetteUniqueSurDomaine(Cardinal ACours, TypeDomaine ADomaine, Cardinal& AEtiquette) const;
};

}  // namespace qv
