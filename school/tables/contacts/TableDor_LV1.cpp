/*
 * Supplies the factory with which the base fills its TXiLV1 slot.
 */
#include "school/tables/contacts/TableDor_LV1.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiLV1)

}  // namespace qv
