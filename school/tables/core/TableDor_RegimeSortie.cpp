/*
 * Expands the class and table-factory macros for the exit-regime table, whose rules sit inline in
 * its header.
 */
#include "school/tables/core/TableDor_RegimeSortie.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRegimeSortie, TXiRegimeSortie_Base)

QV_FABRIQUE_TABLE_VLT(TXiRegimeSortie)

}  // namespace qv
