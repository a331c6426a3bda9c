/*
 * Defines, through a macro, the factory of the TXiConstanteGEP table.
 */
#include "school/tables/timetable/TableDor_ConstanteGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiConstanteGEP)

}  // namespace qv
