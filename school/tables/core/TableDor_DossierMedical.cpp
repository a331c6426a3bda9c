/*
 * Only hooks the medical files' table into the table factory.
 */
#include "school/tables/core/TableDor_DossierMedical.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiDossierMedical)

}  // namespace qv
