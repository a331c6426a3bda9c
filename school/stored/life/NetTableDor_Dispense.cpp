/*
 * Registers the instantiator of the DISPENSE layouts, with no handwritten conversion.
 */
#include "school/stored/life/NetTableDor_Dispense.h"

#include "school/tables/life/TableDor_Dispense.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DISPENSE, &TInstanciateurDispense::Instancier)

}  // namespace qv
