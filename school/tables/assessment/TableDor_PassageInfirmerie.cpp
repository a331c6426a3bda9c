#include "school/tables/assessment/TableDor_PassageInfirmerie.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiPassageInfirmerie)

}  // namespace qv
