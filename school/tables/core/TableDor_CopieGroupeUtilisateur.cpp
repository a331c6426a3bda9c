/*
 * Defines the group copy table's class over its base and supplies its factory.
 */
#include "school/tables/core/TableDor_CopieGroupeUtilisateur.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)

QV_FABRIQUE_TABLE_VLT(TXiCopieGroupeUtilisateur)

}  // namespace qv
