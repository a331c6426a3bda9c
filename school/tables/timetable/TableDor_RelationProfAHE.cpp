/*
 * Applies the table factory macro to TXiRelationProfAHE, after including the teacher and AHE
 * tables.
 */
#include "school/tables/timetable/TableDor_RelationProfAHE.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_AHE.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationProfAHE)

}  // namespace qv
