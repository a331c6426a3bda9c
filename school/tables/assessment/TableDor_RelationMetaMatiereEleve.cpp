#include "school/tables/assessment/TableDor_RelationMetaMatiereEleve.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationMetaMatiereEleve)

}  // namespace qv
