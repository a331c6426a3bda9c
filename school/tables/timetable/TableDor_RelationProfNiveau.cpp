/*
 * Applies the table factory macro to TXiRelationProfNiveau, after including the level and teacher
 * tables.
 */
#include "school/tables/timetable/TableDor_RelationProfNiveau.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationProfNiveau)

}  // namespace qv
