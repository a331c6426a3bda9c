/*
 * Applies the table factory macro to TXiRelationGroupeEleveGEP, after including the imported pupil
 * and group tables.
 */
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_EleveGEP.h"
#include "school/tables/core/TableDor_GroupeGEP.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationGroupeEleveGEP)

}  // namespace qv
