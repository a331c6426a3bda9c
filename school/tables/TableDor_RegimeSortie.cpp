#include "school/tables/TableDor_RegimeSortie.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRegimeSortie, TXiClientServeur<TypeRegimeSortie>)

TXiRegimeSortie::TXiRegimeSortie() { FIndexCode = CreerIndex(true, {u"Code"}); }

}  // namespace qv
