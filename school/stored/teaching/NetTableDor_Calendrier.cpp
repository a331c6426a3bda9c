/*
 * Binds the stored name CALENDRIER to the instantiator of its layouts.
 */
#include "school/stored/teaching/NetTableDor_Calendrier.h"

#include "school/tables/core/TableDor_Calendrier.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(CALENDRIER, &TInstanciateurCalendrier::Instancier)

}  // namespace qv
