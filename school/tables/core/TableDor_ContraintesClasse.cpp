/*
 * Supplies the factory for the class constraints table, with the grid parameters' full type
 * included.
 */
#include "school/tables/core/TableDor_ContraintesClasse.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiContraintesClasse)

}  // namespace qv
