/*
 * Registers the instantiator of the ACTEMEDICAL layouts; no conversion is handwritten here.
 */
#include "school/stored/life/NetTableDor_ActeMedical.h"

#include "school/tables/life/TableDor_ActeMedical.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(ACTEMEDICAL, &TInstanciateurActeMedical::Instancier)

}  // namespace qv
