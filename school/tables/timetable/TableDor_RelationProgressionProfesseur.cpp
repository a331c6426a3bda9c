/*
 * Applies the table factory macro to TXiRelationProgressionProfesseur, after including the teacher
 * and progression tables.
 */
#include "school/tables/timetable/TableDor_RelationProgressionProfesseur.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_Progression.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationProgressionProfesseur)

}  // namespace qv
