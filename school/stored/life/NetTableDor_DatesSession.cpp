/*
 * Registers the instantiator of the DATESSESSION layouts, with no handwritten conversion.
 */
#include "school/stored/life/NetTableDor_DatesSession.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DATESSESSION, &TInstanciateurDatesSession::Instancier)

}  // namespace qv
