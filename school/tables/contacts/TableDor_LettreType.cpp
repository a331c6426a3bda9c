/*
 * Registers TXiLettreTypeCP and TXiLettreType, derived one from the other, and supplies the
 * factory for the latter.
 */
#include "school/tables/contacts/TableDor_LettreType.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableCP_FichierExterne.h"
#include "school/tables/core/TableDor_Entete.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiLettreTypeCP, TXiLettreTypeCP_Base)
QV_DEFINIR_CLASSE(TXiLettreType, TXiLettreTypeCP)

QV_FABRIQUE_TABLE_VLT(TXiLettreType)

}  // namespace qv
