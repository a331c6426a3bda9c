#include "school/tables/contacts/TableDor_InternetRelationEvenementPublic.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetRelationEvenementPublic)

}  // namespace qv
