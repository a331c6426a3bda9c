#include "school/tables/core/TableDor_ModaliteService.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiModaliteService)

}  // namespace qv
