/*
 * Ties the stored name STATUTELEVE to the function that instantiates its layouts.
 */
#include "school/stored/lists/NetTableDor_StatutEleve.h"

#include "school/tables/lists/TableDor_StatutEleve.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(STATUTELEVE, &TInstanciateurStatutEleve::Instancier)

}  // namespace qv
