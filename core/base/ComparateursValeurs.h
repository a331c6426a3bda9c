// Three-way comparers of values, called field by field by the generated comparers of table
// indexes. Each sets R to -1 when the first value is lower, 1 when it is higher, 0 when they are
// equal, and answers true when R is not 0, so that a comparer of several fields stops at the
// first field that differs:
//
//   Integer R;
//   if (ComparerCardinaux(A.Classe, B.Classe, R)) return R;
//   ComparerTextesSansCasse(A.Nom, B.Nom, R);
#pragma once

#include <cstddef>

#include "core/base/Types.h"

namespace qv {

bool ComparerEntiers(Integer A, Integer B, Integer& R);
bool ComparerEntiersBis(Integer A, Integer B, Integer& R);
// False before true.
bool ComparerBooleens(Boolean A, Boolean B, Integer& R);
bool ComparerCardinaux(Cardinal A, Cardinal B, Integer& R);
bool ComparerOctets(Byte A, Byte B, Integer& R);
// ALongueur bytes of each block, unsigned, up to the first difference.
bool ComparerBlocs(const void* A, const void* B, size_t ALongueur, Integer& R);
// French collation, case ignored (accents count).
bool ComparerTextesSansCasse(StringView A, StringView B, Integer& R);
bool ComparerTextesSansCasseBis(StringView A, StringView B, Integer& R);
// French collation, case counts.
bool ComparerTextes(StringView A, StringView B, Integer& R);
// -1 unless A >= B; then 1 when A > B, else 0. A NaN on either side therefore gives -1.
bool ComparerReels(Double A, Double B, Integer& R);
// Date-times compare equal when their bits are the same or when they differ by at most the
// larger of 1e-12 and 1e-12 times the smaller magnitude (about 3.9 ms for a date of 2024);
// otherwise as reals.
bool ComparerDatesHeures(TDateTime A, TDateTime B, Integer& R);

}  // namespace qv
