#include "school/tables/core/TableDor_NatureSupport.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiNatureSupport)

}  // namespace qv
