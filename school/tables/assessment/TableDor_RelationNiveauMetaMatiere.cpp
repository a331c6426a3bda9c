/*
 * Passes the table of meta-subjects by level to the table factory macro, with no lookup of its
 * own.
 */
#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_Niveau.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationNiveauMetaMatiere)

}  // namespace qv
