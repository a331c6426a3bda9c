/*
 * Supplies the class definition and table factory through macros; the lookup by resource is inline
 * in the header.
 */
#include "school/tables/timetable/TableDor_PrefsOptim.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiPrefsOptim, TXiPrefsOptim_Base)
QV_FABRIQUE_TABLE_VLT(TXiPrefsOptim)

}  // namespace qv
