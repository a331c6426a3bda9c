/*
 * Supplies the class definition and the factory of the subject lines' table, whose behaviour is
 * inherited from TXiAlignementMatierePrevisionnel_Base.
 */
#include "school/tables/timetable/TableDor_AlignementMatierePrevisionnel.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_AlignementPrevisionnel.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)

QV_FABRIQUE_TABLE_VLT(TXiAlignementMatierePrevisionnel)

}  // namespace qv
