#include "school/tables/ClassesBaseXiVlt.h"

namespace qv {

#define QV_TABLE_VLT(N, C, ...) QV_DEFINIR_CLASSE(C, TXiClientServeur<TypeIdentAttente>)
#define QV_TABLE_VLT_REEL(N, C, ...)
#include "school/tables/ListeBaseXiVlt.inc"

}  // namespace qv
