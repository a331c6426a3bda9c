/*
 * Applies the table factory macro to TXiRelationRemplacantMatiere, after including the subject and
 * teacher tables.
 */
#include "school/tables/timetable/TableDor_RelationRemplacantMatiere.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationRemplacantMatiere)

}  // namespace qv
