/*
 * Supplies the factory with which the base fills its TXiMetier slot.
 */
#include "school/tables/contacts/TableDor_Metier.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiMetier)

}  // namespace qv
