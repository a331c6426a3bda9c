/*
 * Ties the stored name CONSEILDECLASSE to the instantiator that declares its table.
 */
#include "school/stored/teaching/NetTableDor_ConseilDeClasse.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(CONSEILDECLASSE, &TInstanciateurConseilDeClasse::Instancier)

}  // namespace qv
