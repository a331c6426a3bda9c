/*
 * Registers the former students' table, without any handwritten conversion.
 */
#include "school/stored/assessment/NetTableDor_EleveHistorique.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(ELEVEHISTORIQUE, &TInstanciateurEleveHistorique::Instancier)

}  // namespace qv
