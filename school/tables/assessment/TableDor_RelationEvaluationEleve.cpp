/*
 * Turns a link's results into their students, one entry per result.
 */
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"

#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

// The result order is kept and nothing is deduplicated, so the set variant relies on one result a
// student.
TCardinalDynArray TXiRelationEvaluationEleve::GetListeElevesDeRelation(Cardinal ARelation) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeResultatsDeRelation(ARelation)) R.push_back(GetArticle(N, gaNil)->FContenu.NumeroEleve);
  return R;
}

}  // namespace qv
