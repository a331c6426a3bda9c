#include "school/tables/TableDor_MotifDeSortie.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMotifDeSortie, TXiClientServeur<TypeMotifDeSortie>)

}  // namespace qv
