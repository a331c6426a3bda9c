/*
 * Binds the stored name AHE to the instantiator of its layouts.
 */
#include "school/stored/teaching/NetTableDor_AHE.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(AHE, &TInstanciateurAHE::Instancier)

}  // namespace qv
