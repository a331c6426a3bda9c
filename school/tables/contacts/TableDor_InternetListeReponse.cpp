/*
 * Supplies the factory for the TXiInternetListeReponse slot, with the enumeration table's type at
 * hand.
 */
#include "school/tables/contacts/TableDor_InternetListeReponse.h"

#include "school/tables/contacts/TableDor_InternetEnumere.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetListeReponse)

}  // namespace qv
