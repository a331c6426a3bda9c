#include "school/tables/parameters/ParametresDor_Statistiques.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresStatistiques, TParametresBase)

QV_FABRIQUE_PARAMETRES_VLT(TParametresStatistiques)

}  // namespace qv
