/*
 * Applies the table factory macro to TXiRelationFamille, after including the family and sub-family
 * tables.
 */
#include "school/tables/timetable/TableDor_RelationFamille.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Famille.h"
#include "school/tables/timetable/TableDor_SousFamille.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationFamille)

}  // namespace qv
