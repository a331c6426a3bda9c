/*
 * Creates the query object of the students' pillar results for the school base, from nine of its
 * tables; the includes supply the table types that the header merely declares.
 */
#include "school/tables/assessment/Requetes_RelationElevePilierDeCompetence.h"

#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

template <>
TRequetesRelationElevePilierDeCompetence*
TBaseXiDor::CreerRequetesReellesVlt<TRequetesRelationElevePilierDeCompetence>() {
  // The tables are passed in the order of the template arguments of the base class, whose
  // constructors the object inherits, so a table added or moved there must be added or moved here
  // too. The base receives the new object through a unique_ptr, hence takes over its ownership.
  return EnregistrerRequetes(std::make_unique<TRequetesRelationElevePilierDeCompetence>(
      Table<TXiRelationElevePilierDeCompetence>(), Table<TXiElementPilierDeCompetence>(),
      Table<TXiRelationEleveElementPilier>(), Table<TXiCompetence>(), Table<TXiSousItem>(),
      Table<TXiRelationEvaluationSousItem>(), Table<TXiRelationEleveCompetence>(), Table<TXiRelationEleveSousItem>(),
      Table<TXiRelationPalierPilierDeCompetence>()));
}

}  // namespace qv
