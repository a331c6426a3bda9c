/*
 * Supplies the factory for a table that joins establishments to speciality-option pairs, not to
 * options directly.
 */
#include "school/tables/contacts/TableDor_RelationOptionEtablissement.h"

#include "school/tables/contacts/TableDor_RelationSpecialiteOption.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Etablissement.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationOptionEtablissement)

}  // namespace qv
