/*
 * Defines the provenance table, adding no index or rule here.
 */
#include "school/tables/TableDor_Provenance.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiProvenance, TXiClientServeur<TypeProvenance>)

}  // namespace qv
