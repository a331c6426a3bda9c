#include "school/stored/assessment/NetTableDor_NoteDEleve.h"

namespace qv {

void TNetNoteDEleveVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetNoteDEleveVLTAvant11_0_0& ANet, TypeNoteDEleve& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(NOTEDELEVE, &TInstanciateurNoteDEleve::Instancier)

}  // namespace qv
