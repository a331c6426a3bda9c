#include "school/tables/contacts/TableDor_AnneePrecedente.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAnneePrecedente)

}  // namespace qv
