#include "school/tables/contacts/TableDor_InternetRelationActualitePublic.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetRelationActualitePublic)

}  // namespace qv
