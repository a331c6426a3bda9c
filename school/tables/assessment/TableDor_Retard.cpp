/*
 * Invokes the factory macro for TXiRetard, with the headers of the student, teacher, reason,
 * letter and SMS template tables included.
 */
#include "school/tables/assessment/TableDor_Retard.h"

#include "school/tables/contacts/TableDor_SMSType.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/contacts/TableDor_LettreType.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_MotifRetard.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRetard)

}  // namespace qv
