#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetInfosDiverses)

}  // namespace qv
