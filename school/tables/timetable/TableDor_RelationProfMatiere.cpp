#include "school/tables/timetable/TableDor_RelationProfMatiere.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)

QV_FABRIQUE_TABLE_VLT(TXiRelationProfMatiere)

}  // namespace qv
