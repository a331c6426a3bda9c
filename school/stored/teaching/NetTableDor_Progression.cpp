/*
 * Ties the stored name PROGRESSION to the instantiator of its layout.
 */
#include "school/stored/teaching/NetTableDor_Progression.h"

#include "school/tables/core/TableDor_Progression.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PROGRESSION, &TInstanciateurProgression::Instancier)

}  // namespace qv
