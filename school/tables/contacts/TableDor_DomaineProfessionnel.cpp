#include "school/tables/contacts/TableDor_DomaineProfessionnel.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiDomaineProfessionnel)

}  // namespace qv
