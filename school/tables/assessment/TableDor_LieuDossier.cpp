#include "school/tables/assessment/TableDor_LieuDossier.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiLieuDossier)

}  // namespace qv
