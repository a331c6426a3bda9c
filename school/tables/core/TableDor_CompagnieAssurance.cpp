/*
 * Supplies the factory for the insurance company table, which is otherwise schema-made.
 */
#include "school/tables/core/TableDor_CompagnieAssurance.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiCompagnieAssurance)

}  // namespace qv
