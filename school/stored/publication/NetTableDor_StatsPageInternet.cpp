/*
 * Passes the instantiating function of TInstanciateurStatsPageInternet to the stored-table macro
 * under the key STATSPAGEINTERNET.
 */
#include "school/stored/publication/NetTableDor_StatsPageInternet.h"

#include "school/tables/contacts/TableDor_StatsPageInternet.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(STATSPAGEINTERNET, &TInstanciateurStatsPageInternet::Instancier)

}  // namespace qv
