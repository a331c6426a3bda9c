/*
 * Defines the student status table, together with its table factory.
 */
#include "school/tables/TableDor_StatutEleve.h"

#include "school/tables/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiStatutEleve, TXiClientServeur<TypeStatutEleve>)

QV_FABRIQUE_TABLE_VLT(TXiStatutEleve)

}  // namespace qv
