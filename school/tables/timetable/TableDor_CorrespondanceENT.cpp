/*
 * Defines, through a macro, the factory of the TXiCorrespondanceENT table.
 */
#include "school/tables/timetable/TableDor_CorrespondanceENT.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiCorrespondanceENT)

}  // namespace qv
