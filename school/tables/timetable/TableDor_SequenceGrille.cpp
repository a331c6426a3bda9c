/*
 * Registers the schema-defined grid sequence table with the table factory's macro.
 */
#include "school/tables/timetable/TableDor_SequenceGrille.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiSequenceGrille)

}  // namespace qv
