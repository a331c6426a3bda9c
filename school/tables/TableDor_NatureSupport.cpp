/*
 * Defines the support nature table, adding no index or rule here.
 */
#include "school/tables/TableDor_NatureSupport.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiNatureSupport, TXiClientServeur<TypeNatureSupport>)

}  // namespace qv
