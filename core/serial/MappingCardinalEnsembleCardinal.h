// The mapping of unsigned 32-bit keys to sets of numbers, each stored as a value copy (the empty
// set for an absent key); sets are ordered by TypeEnsembleCardinal::Comparer.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/serial/MappingBase.h"

namespace qv {

struct TTraitsMappingCardinalEnsembleCardinal {
  static Integer ComparerClefs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static Integer ComparerValeurs(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) {
    const Integer R = TypeEnsembleCardinal::Comparer(A, B);
    return R < 0 ? -1 : (R > 0 ? 1 : 0);
  }
  static TypeEnsembleCardinal ValeurAbsente() { return TypeEnsembleCardinal(); }
};

using MappingCardinalEnsembleCardinal =
    TMapping<Cardinal, TypeEnsembleCardinal, TTraitsMappingCardinalEnsembleCardinal>;

}  // namespace qv
