/*
 * Ties the name STATSPAGEINTERNET to the web pages' statistics' instantiator.
 */
#include "school/stored/life/NetTableDor_StatsPageInternet.h"

#include "school/tables/life/TableDor_StatsPageInternet.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(STATSPAGEINTERNET, &TInstanciateurStatsPageInternet::Instancier)

}  // namespace qv
