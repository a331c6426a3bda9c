/*
 * Only hooks the imported disciplines' table into the table factory.
 */
#include "school/tables/core/TableDor_DisciplineGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiDisciplineGEP)

}  // namespace qv
