/*
 * Supplies the class definition and the factory of the forecast classes' table.
 */
#include "school/tables/timetable/TableDor_ClassePrev.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Niveau.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiClassePrev, TXiClassePrev_Base)

QV_FABRIQUE_TABLE_VLT(TXiClassePrev)

}  // namespace qv
