/*
 * Defines the header table on top of TXiEnteteCP, with its table factory.
 */
#include "school/tables/TableDor_Entete.h"

#include "school/tables/FabriqueTablesVlt.h"
#include "school/tables/TableCP_Entete.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiEntete, TXiEnteteCP)

QV_FABRIQUE_TABLE_VLT(TXiEntete)

}  // namespace qv
