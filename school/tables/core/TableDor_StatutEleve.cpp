/*
 * Expands the table-factory macro for the student status table, declared through its schema.
 */
#include "school/tables/core/TableDor_StatutEleve.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiStatutEleve)

}  // namespace qv
