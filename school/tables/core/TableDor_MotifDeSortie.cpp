#include "school/tables/core/TableDor_MotifDeSortie.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiMotifDeSortie)

}  // namespace qv
