/*
 * Expands the class and table-factory macros for the site table.
 */
#include "school/tables/core/TableDor_Site.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSite, TXiSite_Base)

QV_FABRIQUE_TABLE_VLT(TXiSite)

}  // namespace qv
