/*
 * Lists the regimes by reading their numbers off the long-label index.
 */
#include "school/tables/people/TableDor_RegimeEleve.h"

#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

TCardinalDynArray TXiRegimeEleve::NumerosRegimesParLibelle() const {
  return NumerosDansOrdreIndex(*this, FIndexLibelleLong);
}

}  // namespace qv
