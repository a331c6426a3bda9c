/*
 * Expands the class-definition and factory macros for TParametresExportNotanet, whose parent is
 * TParametresBase.
 */
#include "school/tables/core/ParametresDor_ExportNotanet.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresExportNotanet, TParametresBase)

QV_FABRIQUE_PARAMETRES_VLT(TParametresExportNotanet)

}  // namespace qv
