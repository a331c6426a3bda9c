/*
 * Supplies the factory of the yearly appraisal table, including the service, student, subject and
 * level tables' headers for it.
 */
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"

#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_Niveau.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAppreciationAnnuelle)

}  // namespace qv
