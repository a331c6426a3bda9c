/*
 * Supplies the class definition and the factory of the forecast alignments' table, built on
 * TXiAlignementPrevisionnel_Base.
 */
#include "school/tables/timetable/TableDor_AlignementPrevisionnel.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Matiere.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)

QV_FABRIQUE_TABLE_VLT(TXiAlignementPrevisionnel)

}  // namespace qv
