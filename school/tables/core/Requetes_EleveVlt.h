// The school base's student queries: a student's class at a date or over a period, and whether
// he is in a group at a date, read from the student-resource relations. They never write.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiRelationRessourceEleve;

class TRequetesEleveVlt : public TRequetesXi {
 public:
  explicit TRequetesEleveVlt(TXiRelationRessourceEleve* ARelations) : FRelations(ARelations) {}

  // The first class (lowest number) the student belongs to on the date; 0 when none.
  Cardinal GetClasseDeLEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate) const;
  // The class of the student's class relation overlapping the period that ends latest; 0 when
  // none.
  Cardinal GetClasseDeLElevePourLaPeriode(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin) const;
  // The student belongs to the group on the date.
  bool EstEleveDuGroupeALaDate(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) const;

 private:
  TXiRelationRessourceEleve* FRelations;
};

}  // namespace qv
