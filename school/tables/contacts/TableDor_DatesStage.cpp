#include "school/tables/contacts/TableDor_DatesStage.h"

#include "school/tables/contacts/TableDor_Stage.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiDatesStage)

}  // namespace qv
