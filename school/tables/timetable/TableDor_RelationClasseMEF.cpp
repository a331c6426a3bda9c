/*
 * Invokes the table factory macro for the table that links classes and MEFs.
 */
#include "school/tables/timetable/TableDor_RelationClasseMEF.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_MEF.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationClasseMEF)

}  // namespace qv
