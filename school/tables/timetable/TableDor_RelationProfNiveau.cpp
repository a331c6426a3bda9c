#include "school/tables/timetable/TableDor_RelationProfNiveau.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationProfNiveau)

}  // namespace qv
