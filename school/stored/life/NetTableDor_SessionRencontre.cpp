/*
 * Ties the name SESSIONRENCONTRE to the meeting sessions' instantiator.
 */
#include "school/stored/life/NetTableDor_SessionRencontre.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SESSIONRENCONTRE, &TInstanciateurSessionRencontre::Instancier)

}  // namespace qv
