#include "school/tables/assessment/TableDor_RelationMetaMatiereEleve.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationMetaMatiereEleve)

}  // namespace qv
