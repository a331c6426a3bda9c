/*
 * Supplies the factory of the appraisal table, including the period, service, class and student
 * tables' headers for it.
 */
#include "school/tables/assessment/TableDor_Appreciation.h"

#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAppreciation)

}  // namespace qv
