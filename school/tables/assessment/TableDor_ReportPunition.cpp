/*
 * Invokes the factory macro for TXiReportPunition, with the headers of the tables on staff,
 * teachers and LieuDossier.
 */
#include "school/tables/assessment/TableDor_ReportPunition.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/assessment/TableDor_LieuDossier.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiReportPunition)

}  // namespace qv
