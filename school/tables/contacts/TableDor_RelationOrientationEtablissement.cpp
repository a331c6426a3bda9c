/*
 * Supplies the factory for the table pairing orientations with establishments, with both tables'
 * headers included.
 */
#include "school/tables/contacts/TableDor_RelationOrientationEtablissement.h"

#include "school/tables/contacts/TableDor_Orientation.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Etablissement.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationOrientationEtablissement)

}  // namespace qv
