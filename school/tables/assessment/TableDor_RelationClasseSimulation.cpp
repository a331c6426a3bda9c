/*
 * Defines the class and factory of the links between classes and simulations; no lookup is added
 * to the schema's.
 */
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"

#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationClasseSimulation, TXiRelationClasseSimulation_Base)

QV_FABRIQUE_TABLE_VLT(TXiRelationClasseSimulation)

}  // namespace qv
