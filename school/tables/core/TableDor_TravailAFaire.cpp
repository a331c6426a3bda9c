/*
 * Expands the table-factory macro for the homework table, declared through its schema.
 */
#include "school/tables/core/TableDor_TravailAFaire.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiTravailAFaire)

}  // namespace qv
