/*
 * Defines the assignment modality table, adding no index or rule here.
 */
#include "school/tables/TableDor_ModaliteAffectation.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModaliteAffectation, TXiClientServeur<TypeModaliteAffectation>)

}  // namespace qv
