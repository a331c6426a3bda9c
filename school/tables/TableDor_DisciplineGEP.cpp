/*
 * Defines the GEP discipline table in two levels; the base one builds the unique index on Nom that
 * the derived one inherits.
 */
#include "school/tables/TableDor_DisciplineGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiDisciplineGEP_Base, TXiClientServeur<TypeDisciplineGEP>)
QV_DEFINIR_CLASSE(TXiDisciplineGEP, TXiDisciplineGEP_Base)

TXiDisciplineGEP_Base::TXiDisciplineGEP_Base() { FIndexNom = CreerIndex(true, {u"Nom"}); }

}  // namespace qv
