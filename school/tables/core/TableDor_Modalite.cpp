#include "school/tables/core/TableDor_Modalite.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_ModaliteGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModalite, TXiModalite_Base)

QV_FABRIQUE_TABLE_VLT(TXiModalite)

}  // namespace qv
