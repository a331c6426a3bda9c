/*
 * Applies the class definition and table factory macros to TXiRelationProfMatiere, after including
 * the subject and teacher tables.
 */
#include "school/tables/timetable/TableDor_RelationProfMatiere.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)

QV_FABRIQUE_TABLE_VLT(TXiRelationProfMatiere)

}  // namespace qv
