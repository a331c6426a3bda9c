#include "school/tables/TableDor_StatutEleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiStatutEleve, TXiClientServeur<TypeStatutEleve>)

}  // namespace qv
