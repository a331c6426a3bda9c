#include "school/tables/TableDor_ContraintesClasse.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiContraintesClasse, TXiContraintes<TypeContraintesClasse>)

}  // namespace qv
