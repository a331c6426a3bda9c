#include "school/tables/core/TableDor_Provenance.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiProvenance)

}  // namespace qv
