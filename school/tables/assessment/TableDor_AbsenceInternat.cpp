/*
 * Supplies the factory of the boarders' absence table through a macro, with the headers of the
 * related tables included for it.
 */
#include "school/tables/assessment/TableDor_AbsenceInternat.h"

#include "school/tables/assessment/TableDor_MotifAbsenceEleve.h"
#include "school/tables/contacts/TableDor_LettreType.h"
#include "school/tables/contacts/TableDor_SMSType.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAbsenceInternat)

}  // namespace qv
