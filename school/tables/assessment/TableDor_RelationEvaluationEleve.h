// The students' results on the links of the evaluations. The record,
// TXiRelationEvaluationEleve_Base, its references and indexes come from
// TableDor_RelationEvaluationEleve.schema; here: the students of a link.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.schema.h"

namespace qv {

class TXiRelationEvaluationEleve : public TXiRelationEvaluationEleve_Base {
  QV_CLASSE(TXiRelationEvaluationEleve)
 public:
  using TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base;

  // The students who have a result on the link, by student number (a set as well: one result a
  // student).
  TCardinalDynArray GetListeElevesDeRelation(Cardinal ARelation) const;
  TCardinalDynArray GetEnsembleElevesDeRelation(Cardinal ARelation) const { return GetListeElevesDeRelation(ARelation); }
};

}  // namespace qv
