#include "school/tables/core/TableDor_PoleDisciplinaire.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)

QV_FABRIQUE_TABLE_VLT(TXiPoleDisciplinaire)

}  // namespace qv
