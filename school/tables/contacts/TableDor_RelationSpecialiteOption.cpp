/*
 * Supplies the factory for the table pairing specialities with options, with both tables' headers
 * included.
 */
#include "school/tables/contacts/TableDor_RelationSpecialiteOption.h"

#include "school/tables/contacts/TableDor_Option.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/contacts/TableDor_Specialite.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationSpecialiteOption)

}  // namespace qv
