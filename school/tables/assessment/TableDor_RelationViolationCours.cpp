/*
 * Lists the relations whose FNumeroCompliceEsclave is a given course, by a key search in the index
 * on that field. The macros around it define the class and its factory.
 */
#include "school/tables/assessment/TableDor_RelationViolationCours.h"

#include "school/tables/assessment/TableDor_Violation.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Cours.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationViolationCours, TXiRelationViolationCours_Base)

TCardinalDynArray TXiRelationViolationCours::GetListeRelationsDeCompliceEsclave(Cardinal ANumeroCours) const {
  TypeRelationViolationCours LCle{};
  LCle.FContribution.FNumeroCompliceEsclave = ANumeroCours;
  return ListeNumerosDeCle(FIndexCompliceEsclave, LCle, 1);
}

QV_FABRIQUE_TABLE_VLT(TXiRelationViolationCours)

}  // namespace qv
