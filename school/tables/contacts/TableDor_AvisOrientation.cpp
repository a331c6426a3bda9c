#include "school/tables/contacts/TableDor_AvisOrientation.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAvisOrientation)

}  // namespace qv
