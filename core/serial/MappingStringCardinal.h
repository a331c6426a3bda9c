// The mapping of strings (ordinal order: UTF-16 code units, case-sensitive) to unsigned 32-bit
// values (0 for an absent key).
#pragma once

#include "core/serial/MappingBase.h"

namespace qv {

struct TTraitsMappingStringCardinal {
  static Integer ComparerClefs(const String& A, const String& B) { return TOrdreChaineOrdinal::Comparer(A, B); }
  static Integer ComparerValeurs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static Cardinal ValeurAbsente() { return 0; }
};

using MappingStringCardinal = TMapping<String, Cardinal, TTraitsMappingStringCardinal>;

}  // namespace qv
