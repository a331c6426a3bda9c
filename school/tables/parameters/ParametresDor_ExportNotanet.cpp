/*
 * Expands the class-definition and factory macros for TParametresExportNotanet, with no logic of
 * its own.
 */
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresExportNotanet, TParametresBase)

QV_FABRIQUE_PARAMETRES_VLT(TParametresExportNotanet)

}  // namespace qv
