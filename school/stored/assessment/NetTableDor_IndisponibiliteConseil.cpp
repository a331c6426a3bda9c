/*
 * Ties the stored name INDISPONIBILITECONSEIL to the function that instantiates its table.
 */
#include "school/stored/assessment/NetTableDor_IndisponibiliteConseil.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INDISPONIBILITECONSEIL, &TInstanciateurIndisponibiliteConseil::Instancier)

}  // namespace qv
