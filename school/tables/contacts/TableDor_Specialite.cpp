#include "school/tables/contacts/TableDor_Specialite.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiSpecialite)

}  // namespace qv
