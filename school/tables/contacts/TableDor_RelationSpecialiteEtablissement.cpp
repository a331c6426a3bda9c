/*
 * Supplies the factory for the table pairing specialities with establishments, with both tables'
 * headers included.
 */
#include "school/tables/contacts/TableDor_RelationSpecialiteEtablissement.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/contacts/TableDor_Specialite.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationSpecialiteEtablissement)

}  // namespace qv
