/*
 * Invokes the factory macro for TXiSurMatiere, which needs no other table's header.
 */
#include "school/tables/assessment/TableDor_SurMatiere.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiSurMatiere)

}  // namespace qv
