/*
 * Supplies the factory with which the base fills its TXiInternetEnumere slot.
 */
#include "school/tables/contacts/TableDor_InternetEnumere.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetEnumere)

}  // namespace qv
