#include "school/tables/timetable/TableDor_SousFamille.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Famille.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiSousFamille)

}  // namespace qv
