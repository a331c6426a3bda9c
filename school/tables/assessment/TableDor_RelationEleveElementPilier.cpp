/*
 * Expands the shared table factory macro for TXiRelationEleveElementPilier; the table has no
 * method of its own here, its lookups being the schema's.
 */
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"

#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationEleveElementPilier)

}  // namespace qv
