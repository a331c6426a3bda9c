// The links of substitute courses to the normal courses they replace. The record, references,
// the unique (normal, substitute) index and the lists by either course come from
// TableDor_RelationCoursSubstitut.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.schema.h"

namespace qv {

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
  QV_CLASSE(TXiRelationCoursSubstitut)
 public:
  using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

  TCardinalDynArray CoursNormauxDeSubstitut(Cardinal ASubstitut) const;
  // The normal course of the substitute's first link; 0 when none.
  Cardinal CoursNormalDeSubstitut(Cardinal ASubstitut) const;
  // The substitutes of the normal course whose weeks meet ADomaine.
  TCardinalDynArray SubstitutsDeCoursSurDomaine(Cardinal ACoursNormal, TypeDomaine ADomaine) const;
  // The weeks the normal course is replaced in.
  TypeDomaine DomaineSubstitueDeCours(Cardinal ACoursNormal) const;
  // The weeks of the substitute's first link.
  TypeDomaine DomaineDeSubstitut(Cardinal ASubstitut) const;
  // A replacement course that replaces nothing.
  bool EstSubstitutOrphelin(Cardinal ACours) const;
};

}  // namespace qv
