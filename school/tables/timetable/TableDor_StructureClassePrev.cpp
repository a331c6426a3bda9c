/*
 * Registers the forecast class structure table, defined by its schema, with the table factory.
 */
#include "school/tables/timetable/TableDor_StructureClassePrev.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Discipline.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiStructureClassePrev)

}  // namespace qv
