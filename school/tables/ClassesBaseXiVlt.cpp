#include "school/tables/ClassesBaseXiVlt.h"

namespace qv {

#define QV_TABLE_VLT(N, C, ...) QV_DEFINIR_CLASSE(C, TXiClientServeur<TypeIdentAttente>)
#include "school/tables/ListeBaseXiVlt.inc"

}  // namespace qv
