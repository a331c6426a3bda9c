#include "school/tables/core/TableDor_StatutEleve.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiStatutEleve, TXiClientServeur<TypeStatutEleve>)

QV_FABRIQUE_TABLE_VLT(TXiStatutEleve)

}  // namespace qv
