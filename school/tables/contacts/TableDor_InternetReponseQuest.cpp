#include "school/tables/contacts/TableDor_InternetReponseQuest.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetReponseQuest)

}  // namespace qv
