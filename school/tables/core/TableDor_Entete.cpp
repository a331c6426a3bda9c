/*
 * Defines the class of TXiEntete over TXiEnteteCP and its table factory.
 */
#include "school/tables/core/TableDor_Entete.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableCP_Entete.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiEntete, TXiEnteteCP)

QV_FABRIQUE_TABLE_VLT(TXiEntete)

}  // namespace qv
