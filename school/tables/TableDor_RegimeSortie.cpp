/*
 * Defines the exit regime table in two levels; the base one builds the unique index on Code.
 */
#include "school/tables/TableDor_RegimeSortie.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRegimeSortie_Base, TXiClientServeur<TypeRegimeSortie>)
QV_DEFINIR_CLASSE(TXiRegimeSortie, TXiRegimeSortie_Base)

TXiRegimeSortie_Base::TXiRegimeSortie_Base() { FIndexCode = CreerIndex(true, {u"Code"}); }

}  // namespace qv
