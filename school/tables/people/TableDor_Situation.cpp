#include "school/tables/people/TableDor_Situation.h"

namespace qv {

Cardinal TXiSituation::GetNumeroParLibelleLong(const String& ALibelleLong) const {
  return NumeroDeChamp(FIndexLibelleLong, &TypeSituation::LibelleLong, ALibelleLong);
}

}  // namespace qv
