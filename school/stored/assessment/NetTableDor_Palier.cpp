#include "school/stored/assessment/NetTableDor_Palier.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PALIER, &TInstanciateurPalier::Instancier)

}  // namespace qv
