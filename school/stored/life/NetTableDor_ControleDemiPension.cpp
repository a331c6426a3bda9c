#include "school/stored/life/NetTableDor_ControleDemiPension.h"

namespace qv {

// Every field of the same name, the padding left; in every mode.
void TNetControleDemiPensionVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetControleDemiPensionVLTAvant11_0_0& N,
                                                             TypeControleDemiPension& X, TRef<IErreur>& AErreur,
                                                             Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(CONTROLEDEMIPENSION, &TInstanciateurControleDemiPension::Instancier)

}  // namespace qv
