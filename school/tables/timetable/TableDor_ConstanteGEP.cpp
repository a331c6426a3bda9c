#include "school/tables/timetable/TableDor_ConstanteGEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiConstanteGEP)

}  // namespace qv
