/*
 * Supplies the factory for the table relating news items to the establishment's attached
 * documents, with both tables' headers included.
 */
#include "school/tables/contacts/TableDor_InternetRelationActualiteDocJointEtablissement.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_DocJointEtablissement.h"
#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetRelationActualiteDocJointEtablissement)

}  // namespace qv
