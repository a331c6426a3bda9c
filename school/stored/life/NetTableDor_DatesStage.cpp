/*
 * Registers the instantiator of the DATESSTAGE layout, with no handwritten conversion.
 */
#include "school/stored/life/NetTableDor_DatesStage.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DATESSTAGE, &TInstanciateurDatesStage::Instancier)

}  // namespace qv
