#include "school/tables/core/TableDor_ModaliteGEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModaliteGEP, TXiClientServeur<TypeModaliteGEP>)

TXiModaliteGEP::TXiModaliteGEP() { FIndexCode = CreerIndex(true, {u"Code"}); }

QV_FABRIQUE_TABLE_VLT(TXiModaliteGEP)

}  // namespace qv
