#include "school/tables/core/TableDor_ModaliteService.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModaliteService, TXiClientServeur<TypeModaliteService>)

QV_FABRIQUE_TABLE_VLT(TXiModaliteService)

}  // namespace qv
