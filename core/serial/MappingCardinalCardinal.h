// The mapping of unsigned 32-bit keys to unsigned 32-bit values (0 for an absent key).
#pragma once

#include "core/serial/MappingBase.h"

namespace qv {

struct TTraitsMappingCardinalCardinal {
  static Integer ComparerClefs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static Integer ComparerValeurs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static Cardinal ValeurAbsente() { return 0; }
};

using MappingCardinalCardinal = TMapping<Cardinal, Cardinal, TTraitsMappingCardinalCardinal>;

}  // namespace qv
