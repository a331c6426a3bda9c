/*
 * Defines the user copy table's class over its base and supplies its factory.
 */
#include "school/tables/core/TableDor_CopieUtilisateur.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)

QV_FABRIQUE_TABLE_VLT(TXiCopieUtilisateur)

}  // namespace qv
