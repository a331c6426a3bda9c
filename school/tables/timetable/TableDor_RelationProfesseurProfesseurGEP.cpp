/*
 * Applies the table factory macro to TXiRelationProfesseurProfesseurGEP, after including the
 * teacher and imported teacher tables.
 */
#include "school/tables/timetable/TableDor_RelationProfesseurProfesseurGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_ProfesseurGEP.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationProfesseurProfesseurGEP)

}  // namespace qv
