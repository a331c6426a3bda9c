#include "school/tables/assessment/TableDor_Historique.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiHistorique)

}  // namespace qv
