/*
 * Registers the two levels of the sent-letters table, TXiLettreEnvoyeeCP and then TXiLettreEnvoyee
 * above it; the factory builds the latter.
 */
#include "school/tables/contacts/TableDor_LettreEnvoyee.h"

#include "school/tables/contacts/TableDor_LettreType.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableCP_FichierExterne.h"
#include "school/tables/core/TableDor_Entete.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base)
QV_DEFINIR_CLASSE(TXiLettreEnvoyee, TXiLettreEnvoyeeCP)

QV_FABRIQUE_TABLE_VLT(TXiLettreEnvoyee)

}  // namespace qv
