/*
 * Uses two macros to define the table class over its schema base and supply its factory.
 */
#include "school/tables/assessment/TableDor_AbsenceFormatGEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiAbsenceFormatGEP, TXiAbsenceFormatGEP_Base)

QV_FABRIQUE_TABLE_VLT(TXiAbsenceFormatGEP)

}  // namespace qv
