/*
 * Holds no logic of its own: it only expands the table factory macro for
 * TXiRelationDivisionMEFGEP.
 */
#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_DivisionGEP.h"
#include "school/tables/core/TableDor_MEFGEP.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationDivisionMEFGEP)

}  // namespace qv
