/*
 * Registers the instantiator of the constants' layout under the name CONSTANTEGEP.
 */
#include "school/stored/timetable/NetTableDor_ConstanteGEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(CONSTANTEGEP, &TInstanciateurConstanteGEP::Instancier)

}  // namespace qv
