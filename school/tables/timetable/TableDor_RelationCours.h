// Which course is the father of which child course; a child has one father. The course table
// keeps the father's number and the kinship in each course; this table is what they come from.
// The record and TXiRelationCours_Base come from TableDor_RelationCours.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCours.schema.h"

namespace qv {

class TXiRelationCours : public TXiRelationCours_Base {
  QV_CLASSE(TXiRelationCours)
 public:
  using TXiRelationCours_Base::TXiRelationCours_Base;

  // The child's link, 0 when none; the same as a list (at most one).
  Cardinal RelationDeCoursFils(Cardinal AFils) const;
  TCardinalDynArray RelationsDeCoursFils(Cardinal AFils) const;
  // The course's father; the course itself when it has none.
  Cardinal CoursPere(Cardinal ACours) const;
  Integer NombreDeCoursFils(Cardinal APere) const;
  // The links where the course is the father or the child, through the two indexes.
  TCardinalDynArray RelationsDeCours(Cardinal ACours) const;
  // CoursFils when the course has a father (even if it has children), CoursPere when it has
  // children, else CoursSimple.
  TypeParenteCours ParenteDeCours(Cardinal ACours) const;
};

}  // namespace qv
