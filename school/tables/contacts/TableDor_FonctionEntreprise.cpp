/*
 * Supplies the factory with which the base fills its TXiFonctionEntreprise slot.
 */
#include "school/tables/contacts/TableDor_FonctionEntreprise.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiFonctionEntreprise)

}  // namespace qv
