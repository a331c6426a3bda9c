/*
 * Invokes the class definition and factory macros for TXiSimulation, which adds no behaviour to
 * its base.
 */
#include "school/tables/assessment/TableDor_Simulation.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSimulation, TXiSimulation_Base)

QV_FABRIQUE_TABLE_VLT(TXiSimulation)

}  // namespace qv
