/*
 * Supplies the factory with which the base fills its TXiStatsPageInternet slot.
 */
#include "school/tables/contacts/TableDor_StatsPageInternet.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiStatsPageInternet)

}  // namespace qv
