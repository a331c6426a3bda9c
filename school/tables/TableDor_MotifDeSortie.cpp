/*
 * Defines the table of leaving reasons, together with its table factory.
 */
#include "school/tables/TableDor_MotifDeSortie.h"

#include "school/tables/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMotifDeSortie, TXiClientServeur<TypeMotifDeSortie>)

QV_FABRIQUE_TABLE_VLT(TXiMotifDeSortie)

}  // namespace qv
