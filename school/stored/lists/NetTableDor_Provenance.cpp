/*
 * Ties the stored name PROVENANCE to the function that instantiates its layouts.
 */
#include "school/stored/lists/NetTableDor_Provenance.h"

#include "school/tables/lists/TableDor_Provenance.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PROVENANCE, &TInstanciateurProvenance::Instancier)

}  // namespace qv
