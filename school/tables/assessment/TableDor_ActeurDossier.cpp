/*
 * Supplies the dossier actors' table factory, through a single macro.
 */
#include "school/tables/assessment/TableDor_ActeurDossier.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiActeurDossier)

}  // namespace qv
