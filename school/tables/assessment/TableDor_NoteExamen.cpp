/*
 * Expands the shared table factory macro for TXiNoteExamen and adds no behaviour of its own to the
 * table.
 */
#include "school/tables/assessment/TableDor_NoteExamen.h"

#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_MetaMatiere.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiNoteExamen)

}  // namespace qv
