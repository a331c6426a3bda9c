/*
 * Invokes the table factory macro for the table that links classes and subjects.
 */
#include "school/tables/timetable/TableDor_RelationClasseMatiere.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Matiere.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationClasseMatiere)

}  // namespace qv
