/*
 * Supplies the factory for the table pairing orientations with levels, with the natures' type at
 * hand as well.
 */
#include "school/tables/contacts/TableDor_RelationOrientationNiveau.h"

#include "school/tables/contacts/TableDor_Nature.h"
#include "school/tables/contacts/TableDor_Orientation.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Niveau.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationOrientationNiveau)

}  // namespace qv
