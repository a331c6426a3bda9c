/*
 * Expands the class-definition and factory macros for TParametresStatistiques, whose parent is
 * TParametresBase.
 */
#include "school/tables/core/ParametresDor_Statistiques.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresStatistiques, TParametresBase)

QV_FABRIQUE_PARAMETRES_VLT(TParametresStatistiques)

}  // namespace qv
