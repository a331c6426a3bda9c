/*
 * Supplies the base with the factory for the students' sub-item query object, built from four of
 * the base's own tables. The tables are passed in the order of the class's template arguments, and
 * the two lists must stay aligned.
 */
#include "school/tables/assessment/Requetes_SousItemEleve.h"

#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

template <>
TRequetesSousItemEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesSousItemEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesSousItemEleve>(Table<TXiRelationEleveSousItem>(),
                                                                      Table<TXiSousItem>(), Table<TXiCompetence>(),
                                                                      Table<TXiElementPilierDeCompetence>()));
}

}  // namespace qv
