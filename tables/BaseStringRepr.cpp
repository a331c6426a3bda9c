/*
 * Returns a type's declared text form, or null without one.
 */
#include "tables/BaseStringRepr.h"

namespace qv {

TClassStringReprDecl CalculerStringReprChamp(const TInfoType* AInfos, Integer) {
  return AInfos ? AInfos->FStringRepr : nullptr;
}

}  // namespace qv
