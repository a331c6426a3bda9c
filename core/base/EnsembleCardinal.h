// TypeEnsembleCardinal: a set of unsigned 32-bit values (record numbers, identifiers, week
// numbers) kept in ascending order without duplicates, as a plain value. Its operations are
// those of the sorted set TEnsembleTrie (EnsembleTrie.h) over Cardinal.
//
// Positions: a negative position counts from the end (-1 is the greatest value).
#pragma once

#include "core/base/EnsembleTrie.h"

namespace qv {

extern template class TEnsembleTrie<Cardinal>;
using TypeEnsembleCardinal = TEnsembleTrie<Cardinal>;

}  // namespace qv
