/*
 * Supplies the factory for the table relating meals to foods, with both tables' headers included.
 */
#include "school/tables/contacts/TableDor_InternetRelationRepasAliment.h"

#include "school/tables/contacts/TableDor_InternetAliment.h"
#include "school/tables/contacts/TableDor_InternetRepas.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetRelationRepasAliment)

}  // namespace qv
