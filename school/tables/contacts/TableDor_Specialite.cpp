/*
 * Supplies the factory for the TXiSpecialite slot, with the orientation and sector tables' headers
 * included.
 */
#include "school/tables/contacts/TableDor_Specialite.h"

#include "school/tables/contacts/TableDor_Orientation.h"
#include "school/tables/contacts/TableDor_SecteurDActivite.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiSpecialite)

}  // namespace qv
