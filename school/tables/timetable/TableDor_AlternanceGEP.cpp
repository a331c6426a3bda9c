/*
 * Defines, through a macro, the factory of the TXiAlternanceGEP table.
 */
#include "school/tables/timetable/TableDor_AlternanceGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAlternanceGEP)

}  // namespace qv
