// The accomplice courses of the violations. The record, TXiRelationViolationCours_Base with its
// references and indexes come from TableDor_RelationViolationCours.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_RelationViolationCours.schema.h"

namespace qv {

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
  QV_CLASSE(TXiRelationViolationCours)
 public:
  using TXiRelationViolationCours_Base::TXiRelationViolationCours_Base;

  // The links whose second course is that course, by violation.
  TCardinalDynArray GetListeRelationsDeCompliceEsclave(Cardinal ANumeroCours) const;
};

}  // namespace qv
