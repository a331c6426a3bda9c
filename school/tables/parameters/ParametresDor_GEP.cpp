/*
 * Expands the class-definition and factory macros for TParametresGEP; no hand-written logic.
 */
#include "school/tables/parameters/ParametresDor_GEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresGEP, TParametresBase)

QV_FABRIQUE_PARAMETRES_VLT(TParametresGEP)

}  // namespace qv
