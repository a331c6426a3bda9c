/*
 * Registers TXiSMSEnvoyeCP and its descendant TXiSMSEnvoye; the factory builds the descendant for
 * the base.
 */
#include "school/tables/contacts/TableDor_SMSEnvoye.h"

#include "school/tables/contacts/TableDor_SMSType.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSMSEnvoyeCP, TXiSMSEnvoyeCP_Base)
QV_DEFINIR_CLASSE(TXiSMSEnvoye, TXiSMSEnvoyeCP)

QV_FABRIQUE_TABLE_VLT(TXiSMSEnvoye)

}  // namespace qv
