#include "school/tables/core/TableDor_NatureSupport.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiNatureSupport, TXiClientServeur<TypeNatureSupport>)

QV_FABRIQUE_TABLE_VLT(TXiNatureSupport)

}  // namespace qv
