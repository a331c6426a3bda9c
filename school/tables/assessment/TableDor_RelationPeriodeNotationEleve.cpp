/*
 * Invokes the factory macro for TXiRelationPeriodeNotationEleve, with the mention, grading period
 * and student tables' headers included.
 */
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"

#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationPeriodeNotationEleve)

}  // namespace qv
