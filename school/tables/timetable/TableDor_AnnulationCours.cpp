#include "school/tables/timetable/TableDor_AnnulationCours.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Cours.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiAnnulationCours)

}  // namespace qv
