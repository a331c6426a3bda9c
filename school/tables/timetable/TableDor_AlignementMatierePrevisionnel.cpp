#include "school/tables/timetable/TableDor_AlignementMatierePrevisionnel.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAlignementMatierePrevisionnel)

}  // namespace qv
