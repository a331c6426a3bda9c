#include "school/stored/timetable/NetTableDor_StructureClassePrev.h"

#include "school/stored/core/DisciplinesKRT.h"

namespace qv {

void TNetStructureClassePrevKRTAvant1600::ConvertirNetEnXi(const TypeNetStructureClassePrevKRTAvant1600& ANet, TypeStructureClassePrev& AXi,
                                                        TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.NumeroDiscipline = DisciplineKRTAvant1600(*this, ANet.IdentDiscipline, false, AErreur, ANet.Ident);
}

QV_INSTANCIATEUR_NET_DOR(STRUCTURECLASSEPREV, &TInstanciateurStructureClassePrev::Instancier)

}  // namespace qv
