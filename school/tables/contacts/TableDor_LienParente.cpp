#include "school/tables/contacts/TableDor_LienParente.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiLienParente)

}  // namespace qv
