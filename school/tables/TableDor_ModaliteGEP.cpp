/*
 * Defines the GEP modality table, with a unique index on Code.
 */
#include "school/tables/TableDor_ModaliteGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModaliteGEP, TXiClientServeur<TypeModaliteGEP>)

TXiModaliteGEP::TXiModaliteGEP() { FIndexCode = CreerIndex(true, {u"Code"}); }

}  // namespace qv
