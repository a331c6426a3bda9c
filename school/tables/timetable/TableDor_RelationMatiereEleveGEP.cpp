/*
 * Applies the table factory macro to TXiRelationMatiereEleveGEP, after including the imported
 * subject and pupil tables.
 */
#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/timetable/TableDor_MatiereGEP.h"
#include "school/tables/core/TableDor_EleveGEP.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationMatiereEleveGEP)

}  // namespace qv
