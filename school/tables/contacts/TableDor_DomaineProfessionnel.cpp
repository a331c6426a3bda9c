#include "school/tables/contacts/TableDor_DomaineProfessionnel.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiDomaineProfessionnel)

}  // namespace qv
