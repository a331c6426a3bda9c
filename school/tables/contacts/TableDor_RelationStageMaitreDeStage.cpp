/*
 * Supplies the factory for the table joining internships to company tutors, with both tables'
 * headers included.
 */
#include "school/tables/contacts/TableDor_RelationStageMaitreDeStage.h"

#include "school/tables/contacts/TableDor_MaitreDeStage.h"
#include "school/tables/contacts/TableDor_Stage.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationStageMaitreDeStage)

}  // namespace qv
