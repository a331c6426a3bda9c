/*
 * Ties the stored name HORAIRESESSION to the function that instantiates its table.
 */
#include "school/stored/assessment/NetTableDor_HoraireSession.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(HORAIRESESSION, &TInstanciateurHoraireSession::Instancier)

}  // namespace qv
