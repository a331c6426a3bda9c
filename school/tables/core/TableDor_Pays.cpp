#include "school/tables/core/TableDor_Pays.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiPays)

}  // namespace qv
