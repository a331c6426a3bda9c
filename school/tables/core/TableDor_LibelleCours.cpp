#include "school/tables/core/TableDor_LibelleCours.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiLibelleCours, TXiLibelleCours_Base)

QV_FABRIQUE_TABLE_VLT(TXiLibelleCours)

}  // namespace qv
