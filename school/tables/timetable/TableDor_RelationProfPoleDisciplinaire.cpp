/*
 * Applies the table factory macro to TXiRelationProfPoleDisciplinaire, after including the
 * disciplinary pole and teacher tables.
 */
#include "school/tables/timetable/TableDor_RelationProfPoleDisciplinaire.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_PoleDisciplinaire.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationProfPoleDisciplinaire)

}  // namespace qv
