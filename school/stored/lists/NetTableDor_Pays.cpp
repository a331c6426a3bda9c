/*
 * Ties the stored name PAYS to the function that instantiates its layouts.
 */
#include "school/stored/lists/NetTableDor_Pays.h"

#include "school/tables/lists/TableDor_Pays.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PAYS, &TInstanciateurPays::Instancier)

}  // namespace qv
