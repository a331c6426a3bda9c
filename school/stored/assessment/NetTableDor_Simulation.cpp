#include "school/stored/assessment/NetTableDor_Simulation.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// This product's older layouts: the owner (0 allowed) and the label checked against its field.
template <class TNet>
void ConvertirSimulationAncienne(TNetXiDor& T, const TNet& N, TypeSimulation& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  X.Libelle = TexteCourtControle(N.Libelle, E);  // its error before the teacher's
  CopierChampsNetEnXi(T, N, X, E);
}

}  // namespace

QV_CONVERSIONS_Simulation

void TNetSimulation::ConvertirNetEnXi(const TypeNetSimulation& ANet, TypeSimulation& AXi, TRef<IErreur>& AErreur,
                                      Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetSimulation::ConvertirXiEnNet(const TypeSimulation& AXi, TypeNetSimulation& ANet, TRef<IErreur>& AErreur,
                                      Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(SIMULATION, &TInstanciateurSimulation::Instancier)

}  // namespace qv
