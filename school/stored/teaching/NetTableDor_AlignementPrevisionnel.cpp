/*
 * Binds the stored name of the forecast alignments to their instantiator.
 */
#include "school/stored/teaching/NetTableDor_AlignementPrevisionnel.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(ALIGNEMENTPREVISIONNEL, &TInstanciateurAlignementPrevisionnel::Instancier)

}  // namespace qv
