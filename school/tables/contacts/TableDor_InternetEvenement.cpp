#include "school/tables/contacts/TableDor_InternetEvenement.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetEvenement)

}  // namespace qv
