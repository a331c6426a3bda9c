/*
 * Supplies the factory with which the base fills its TXiOrientation slot.
 */
#include "school/tables/contacts/TableDor_Orientation.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiOrientation)

}  // namespace qv
