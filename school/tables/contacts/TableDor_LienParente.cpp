/*
 * Supplies the factory with which the base fills its TXiLienParente slot.
 */
#include "school/tables/contacts/TableDor_LienParente.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiLienParente)

}  // namespace qv
