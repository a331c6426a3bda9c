/*
 * Supplies the factory with which the base fills its TXiInternetAliment slot.
 */
#include "school/tables/contacts/TableDor_InternetAliment.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetAliment)

}  // namespace qv
