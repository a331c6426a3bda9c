#include "school/stored/assessment/NetTableDor_AnneePrecedente.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(ANNEEPRECEDENTE, &TInstanciateurAnneePrecedente::Instancier)

}  // namespace qv
