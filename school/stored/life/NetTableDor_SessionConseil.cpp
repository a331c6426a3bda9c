/*
 * Ties the name SESSIONCONSEIL to the council sessions' instantiator.
 */
#include "school/stored/life/NetTableDor_SessionConseil.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SESSIONCONSEIL, &TInstanciateurSessionConseil::Instancier)

}  // namespace qv
