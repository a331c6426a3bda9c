#include "school/stored/timetable/NetTableDor_StructurePRV.h"

#include "school/stored/core/DisciplinesKRT.h"

namespace qv {

void TNetStructurePRVKRTAvant1600::ConvertirNetEnXi(const TypeNetStructurePRVKRTAvant1600& ANet, TypeStructurePRV& AXi,
                                                 TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.NumeroDiscipline = DisciplineKRTAvant1600(*this, ANet.IdentDiscipline, false, AErreur, ANet.Ident);
}

QV_INSTANCIATEUR_NET_DOR(STRUCTUREPRV, &TInstanciateurStructurePRV::Instancier)

}  // namespace qv
