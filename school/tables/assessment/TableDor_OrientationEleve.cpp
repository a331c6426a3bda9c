/*
 * Expands the shared table factory macro for TXiOrientationEleve, which gets no method here; the
 * fields and lookups are those of the schema's table.
 */
#include "school/tables/assessment/TableDor_OrientationEleve.h"

#include "school/tables/contacts/TableDor_Option.h"
#include "school/tables/contacts/TableDor_Orientation.h"
#include "school/tables/contacts/TableDor_Specialite.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/core/TableDor_Zone.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiOrientationEleve)

}  // namespace qv
