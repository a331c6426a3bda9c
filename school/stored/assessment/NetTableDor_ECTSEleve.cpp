/*
 * Registers the ECTS credits' table, without any handwritten conversion.
 */
#include "school/stored/assessment/NetTableDor_ECTSEleve.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(ECTSELEVE, &TInstanciateurECTSEleve::Instancier)

}  // namespace qv
