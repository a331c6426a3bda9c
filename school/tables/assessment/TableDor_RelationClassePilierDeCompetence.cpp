#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"

#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationClassePilierDeCompetence)

}  // namespace qv
