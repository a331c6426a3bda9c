#include "school/stored/assessment/NetTableDor_RelationClasseSimulation.h"

#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/core/TableDor_Classe.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONCLASSESIMULATION, &TInstanciateurRelationClasseSimulation::Instancier)

}  // namespace qv
