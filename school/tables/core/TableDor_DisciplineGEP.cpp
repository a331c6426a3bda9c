#include "school/tables/core/TableDor_DisciplineGEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiDisciplineGEP_Base, TXiClientServeur<TypeDisciplineGEP>)
QV_DEFINIR_CLASSE(TXiDisciplineGEP, TXiDisciplineGEP_Base)

TXiDisciplineGEP_Base::TXiDisciplineGEP_Base() { FIndexNom = CreerIndex(true, {u"Nom"}); }

QV_FABRIQUE_TABLE_VLT(TXiDisciplineGEP)

}  // namespace qv
