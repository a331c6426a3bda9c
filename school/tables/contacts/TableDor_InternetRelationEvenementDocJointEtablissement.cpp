/*
 * Supplies the factory for the table relating events to the establishment's attached documents,
 * with both tables' headers included.
 */
#include "school/tables/contacts/TableDor_InternetRelationEvenementDocJointEtablissement.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_DocJointEtablissement.h"
#include "school/tables/contacts/TableDor_InternetEvenement.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetRelationEvenementDocJointEtablissement)

}  // namespace qv
