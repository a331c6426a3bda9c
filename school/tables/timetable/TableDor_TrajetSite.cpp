/*
 * Registers the schema-defined site journey table with the table factory's macro.
 */
#include "school/tables/timetable/TableDor_TrajetSite.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Site.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiTrajetSite)

}  // namespace qv
