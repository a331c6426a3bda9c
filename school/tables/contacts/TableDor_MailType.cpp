/*
 * Registers TXiMailTypeCP and its descendant TXiMailType; the factory builds the descendant.
 */
#include "school/tables/contacts/TableDor_MailType.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMailTypeCP, TXiMailTypeCP_Base)
QV_DEFINIR_CLASSE(TXiMailType, TXiMailTypeCP)

QV_FABRIQUE_TABLE_VLT(TXiMailType)

}  // namespace qv
