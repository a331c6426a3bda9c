#include "school/tables/core/TableDor_InfoMedicale.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInfoMedicale)

}  // namespace qv
