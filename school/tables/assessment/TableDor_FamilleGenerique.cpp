/*
 * Applies the table factory macro to the generic families table, and nothing more.
 */
#include "school/tables/assessment/TableDor_FamilleGenerique.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiFamilleGenerique)

}  // namespace qv
