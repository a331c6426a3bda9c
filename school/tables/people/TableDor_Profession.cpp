/*
 * Looks a profession's number up by its long label, through that label's index.
 */
#include "school/tables/people/TableDor_Profession.h"

namespace qv {

Cardinal TXiProfession::GetNumeroParLibelleLong(const String& ALibelleLong) const {
  return NumeroDeChamp(FIndexLibelleLong, &TypeProfession::LibelleLong, ALibelleLong);
}

}  // namespace qv
