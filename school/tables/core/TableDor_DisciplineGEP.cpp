#include "school/tables/core/TableDor_DisciplineGEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiDisciplineGEP)

}  // namespace qv
