/*
 * Registers the session stretches' table, without any handwritten conversion.
 */
#include "school/stored/assessment/NetTableDor_DatesSession.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DATESSESSION, &TInstanciateurDatesSession::Instancier)

}  // namespace qv
