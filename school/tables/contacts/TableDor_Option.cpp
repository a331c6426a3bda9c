/*
 * Supplies the factory with which the base fills its TXiOption slot.
 */
#include "school/tables/contacts/TableDor_Option.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiOption)

}  // namespace qv
