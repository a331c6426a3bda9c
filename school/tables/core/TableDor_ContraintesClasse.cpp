#include "school/tables/core/TableDor_ContraintesClasse.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/ParametresDor_Grille.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiContraintesClasse)

}  // namespace qv
