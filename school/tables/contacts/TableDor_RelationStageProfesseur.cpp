/*
 * Supplies the factory for the table joining internships to teachers, with both tables' headers
 * included.
 */
#include "school/tables/contacts/TableDor_RelationStageProfesseur.h"

#include "school/tables/contacts/TableDor_Stage.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationStageProfesseur)

}  // namespace qv
