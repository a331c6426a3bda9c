/*
 * Defines the student regime table and its factory, and lists the regimes' numbers by walking the
 * long label index.
 */
#include "school/tables/TableDor_RegimeEleve.h"

#include "school/tables/FabriqueTablesVlt.h"

#include "school/tables/OutilsTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRegimeEleve, TXiClientServeur<TypeRegimeEleve>)

TCardinalDynArray TXiRegimeEleve::NumerosRegimesParLibelle() const {
  return NumerosDansOrdreIndex(*this, FIndexLibelleLong);
}

QV_FABRIQUE_TABLE_VLT(TXiRegimeEleve)

}  // namespace qv
