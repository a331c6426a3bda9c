/*
 * Registers TXiSituation, supplies its factory and finds a situation's number from its long label
 * through that label's index.
 */
#include "school/tables/contacts/TableDor_Situation.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSituation, TXiSituation_Base)

Cardinal TXiSituation::GetNumeroParLibelleLong(const String& ALibelleLong) const {
  return NumeroDeChamp(FIndexLibelleLong, &TypeSituation::LibelleLong, ALibelleLong);
}

QV_FABRIQUE_TABLE_VLT(TXiSituation)

}  // namespace qv
