#include "school/tables/core/TableDor_ModaliteAffectation.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModaliteAffectation, TXiClientServeur<TypeModaliteAffectation>)

QV_FABRIQUE_TABLE_VLT(TXiModaliteAffectation)

}  // namespace qv
