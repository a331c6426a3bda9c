#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"

#include "school/tables/contacts/TableDor_InternetCategorie.h"
#include "school/tables/contacts/TableDor_InternetEnumere.h"
#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetInfosDiverses)

}  // namespace qv
