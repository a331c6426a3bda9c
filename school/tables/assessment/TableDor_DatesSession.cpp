/*
 * Registers the session dates table through the QV_FABRIQUE_TABLE_VLT macro.
 */
#include "school/tables/assessment/TableDor_DatesSession.h"

#include "school/tables/contacts/TableDor_SessionDeStage.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiDatesSession)

}  // namespace qv
