#include "school/tables/core/TableDor_NatureSupport.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiNatureSupport)

}  // namespace qv
