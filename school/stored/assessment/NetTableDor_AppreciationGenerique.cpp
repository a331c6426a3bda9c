#include "school/stored/assessment/NetTableDor_AppreciationGenerique.h"

namespace qv {

void TNetAppreciationGeneriqueVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAppreciationGeneriqueVLTAvant11_0_0& ANet,
                                                              TypeAppreciationGenerique& AXi, TRef<IErreur>& AErreur,
                                                              Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(APPRECIATIONGENERIQUE, &TInstanciateurAppreciationGenerique::Instancier)

}  // namespace qv
