#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationProfMetaMatiere)

}  // namespace qv
