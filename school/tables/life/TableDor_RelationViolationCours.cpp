/*
 * Finds violation links by their second course, a field nested in the record's contribution and
 * the only one the search matches.
 */
#include "school/tables/life/TableDor_RelationViolationCours.h"

#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

TCardinalDynArray TXiRelationViolationCours::GetListeRelationsDeCompliceEsclave(Cardinal ANumeroCours) const {
  TypeRelationViolationCours LCle{};
  LCle.FContribution.FNumeroCompliceEsclave = ANumeroCours;
  return ListeNumerosDeCle(FIndexCompliceEsclave, LCle, 1);
}

}  // namespace qv
