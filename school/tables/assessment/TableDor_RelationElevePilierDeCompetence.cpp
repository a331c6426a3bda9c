#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"

#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationElevePilierDeCompetence)

}  // namespace qv
