/*
 * Registers the schema-defined sequence table with the table factory through the macro.
 */
#include "school/tables/timetable/TableDor_Sequence.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiSequence)

}  // namespace qv
