/*
 * Binds the forecast alignments' subject lines to their layouts' instantiator.
 */
#include "school/stored/teaching/NetTableDor_AlignementMatierePrevisionnel.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(ALIGNEMENTMATIEREPREVISIONNEL, &TInstanciateurAlignementMatierePrevisionnel::Instancier)

}  // namespace qv
