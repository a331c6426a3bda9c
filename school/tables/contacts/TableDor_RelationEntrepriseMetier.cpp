/*
 * Supplies the factory for the table pairing companies with trades, with both tables' headers
 * included.
 */
#include "school/tables/contacts/TableDor_RelationEntrepriseMetier.h"

#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/contacts/TableDor_Metier.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationEntrepriseMetier)

}  // namespace qv
