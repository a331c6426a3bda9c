#include "school/tables/core/TableDor_RegimeEleve.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRegimeEleve, TXiRegimeEleve_Base)

TCardinalDynArray TXiRegimeEleve::NumerosRegimesParLibelle() const {
  return NumerosDansOrdreIndex(*this, FIndexLibelleLong);
}

QV_FABRIQUE_TABLE_VLT(TXiRegimeEleve)

}  // namespace qv
