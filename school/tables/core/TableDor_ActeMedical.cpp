#include "school/tables/core/TableDor_ActeMedical.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiActeMedical)

}  // namespace qv
