/*
 * Converts the links of classes to simulations through the generic field copies, in both
 * directions for the current layout and for reading alone in the layout below 11. The methods keep
 * no state between records.
 */
#include "school/stored/assessment/NetTableDor_RelationClasseSimulation.h"

#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

void TNetRelationClasseSimulation::ConvertirNetEnXi(const TypeNetRelationClasseSimulation& ANet,
                                                    TypeRelationClasseSimulation& AXi, TRef<IErreur>& AErreur,
                                                    Integer AFlag) {
  // AXi and AErreur stay as the caller passed them.
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetRelationClasseSimulation::ConvertirXiEnNet(const TypeRelationClasseSimulation& AXi,
                                                    TypeNetRelationClasseSimulation& ANet, TRef<IErreur>& AErreur,
                                                    Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

void TNetRelationClasseSimulationVLTAvant11_0_0::ConvertirNetEnXi(
    const TypeNetRelationClasseSimulationVLTAvant11_0_0& ANet, TypeRelationClasseSimulation& AXi,
    TRef<IErreur>& AErreur, Integer AFlag) {
  // Same rule as in the current layout: the idents are not resolved, so deleting a link cannot
  // fail because its class or simulation is already gone.
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONCLASSESIMULATION, &TInstanciateurRelationClasseSimulation::Instancier)

}  // namespace qv
