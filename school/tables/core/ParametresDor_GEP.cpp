/*
 * Expands the class-definition and factory macros for TParametresGEP, whose parent is
 * TParametresBase.
 */
#include "school/tables/core/ParametresDor_GEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresGEP, TParametresBase)

QV_FABRIQUE_PARAMETRES_VLT(TParametresGEP)

}  // namespace qv
