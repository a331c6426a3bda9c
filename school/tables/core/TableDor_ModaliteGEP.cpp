#include "school/tables/core/TableDor_ModaliteGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModaliteGEP, TXiModaliteGEP_Base)

QV_FABRIQUE_TABLE_VLT(TXiModaliteGEP)

}  // namespace qv
