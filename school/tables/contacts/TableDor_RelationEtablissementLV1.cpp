/*
 * Supplies the factory for the table pairing establishments with first languages, both headers
 * included.
 */
#include "school/tables/contacts/TableDor_RelationEtablissementLV1.h"

#include "school/tables/contacts/TableDor_LV1.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Etablissement.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationEtablissementLV1)

}  // namespace qv
