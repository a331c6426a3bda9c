/*
 * Expands the shared table factory macro for TXiPassageInfirmerie and adds no behaviour of its
 * own.
 */
#include "school/tables/assessment/TableDor_PassageInfirmerie.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_ActeMedical.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_SymptomeMedical.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiPassageInfirmerie)

}  // namespace qv
