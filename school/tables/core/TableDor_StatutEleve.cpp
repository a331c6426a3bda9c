#include "school/tables/core/TableDor_StatutEleve.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiStatutEleve)

}  // namespace qv
