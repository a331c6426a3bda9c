// The factories of the product-common tables that the school base holds: their own folder sits
// below the school base, so their slots are given their factories here.
#include "common/TableCP_DozeZod.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiDozeZod)

}  // namespace qv
