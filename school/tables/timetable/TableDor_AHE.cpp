/*
 * Defines, through a macro, the factory of the TXiAHE table.
 */
#include "school/tables/timetable/TableDor_AHE.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAHE)

}  // namespace qv
