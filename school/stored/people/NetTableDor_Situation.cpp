/*
 * Ties the stored name SITUATION to the Instancier of its instantiator.
 */
#include "school/stored/people/NetTableDor_Situation.h"

#include "school/tables/people/TableDor_Situation.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SITUATION, &TInstanciateurSituation::Instancier)

}  // namespace qv
