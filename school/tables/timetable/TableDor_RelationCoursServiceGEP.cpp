/*
 * Holds no logic of its own: it only expands the table factory macro for
 * TXiRelationCoursServiceGEP.
 */
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_ServiceGEP.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationCoursServiceGEP)

}  // namespace qv
