/*
 * Applies the table factory macro to the places table, and nothing more.
 */
#include "school/tables/assessment/TableDor_LieuDossier.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiLieuDossier)

}  // namespace qv
