#include "school/tables/contacts/TableDor_LettreEnvoyee.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base)
QV_DEFINIR_CLASSE(TXiLettreEnvoyee, TXiLettreEnvoyeeCP)

QV_FABRIQUE_TABLE_VLT(TXiLettreEnvoyee)

}  // namespace qv
