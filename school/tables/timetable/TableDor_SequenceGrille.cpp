#include "school/tables/timetable/TableDor_SequenceGrille.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiSequenceGrille)

}  // namespace qv
