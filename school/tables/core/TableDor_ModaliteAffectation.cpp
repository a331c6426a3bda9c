#include "school/tables/core/TableDor_ModaliteAffectation.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiModaliteAffectation)

}  // namespace qv
