#include "school/stored/timetable/NetTableDor_RelationDisciplineStructurePRV.h"

#include "school/stored/core/DisciplinesKRT.h"

namespace qv {

void TNetRelationDisciplineStructurePRVKRTAvant1600::ConvertirNetEnXi(
    const TypeNetRelationDisciplineStructurePRVKRTAvant1600& ANet, TypeRelationDisciplineStructurePRV& AXi,
    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.NumeroDiscipline = DisciplineKRTAvant1600(*this, ANet.IdentDiscipline, false, AErreur, ANet.Ident);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONDISCIPLINESTRUCTUREPRV, &TInstanciateurRelationDisciplineStructurePRV::Instancier)

}  // namespace qv
