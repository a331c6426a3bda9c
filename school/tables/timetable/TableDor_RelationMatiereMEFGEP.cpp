/*
 * Applies the table factory macro to TXiRelationMatiereMEFGEP, after including the imported
 * subject and MEF tables.
 */
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/timetable/TableDor_MatiereGEP.h"
#include "school/tables/core/TableDor_MEFGEP.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationMatiereMEFGEP)

}  // namespace qv
