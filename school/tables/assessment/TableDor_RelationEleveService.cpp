#include "school/tables/assessment/TableDor_RelationEleveService.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationEleveService, TXiRelationEleveService_Base)

QV_FABRIQUE_TABLE_VLT(TXiRelationEleveService)

}  // namespace qv
