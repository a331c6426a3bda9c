/*
 * Expands the shared table factory macro for TXiRelationEleveJeuCoefficient and adds no method or
 * rule to the table.
 */
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"

#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationEleveJeuCoefficient)

}  // namespace qv
