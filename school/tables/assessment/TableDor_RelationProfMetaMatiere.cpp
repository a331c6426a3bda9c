/*
 * Invokes the factory macro for TXiRelationProfMetaMatiere, with the teacher, level and
 * meta-subject tables' headers included.
 */
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_MetaMatiere.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationProfMetaMatiere)

}  // namespace qv
