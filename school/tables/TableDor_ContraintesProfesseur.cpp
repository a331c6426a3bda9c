#include "school/tables/TableDor_ContraintesProfesseur.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiContraintesProfesseur, TXiContraintes<TypeContraintesProfesseur>)

}  // namespace qv
