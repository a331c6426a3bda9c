/*
 * Ties the stored name SESSIONCONSEIL to the function that instantiates its layouts.
 */
#include "school/stored/assessment/NetTableDor_SessionConseil.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SESSIONCONSEIL, &TInstanciateurSessionConseil::Instancier)

}  // namespace qv
