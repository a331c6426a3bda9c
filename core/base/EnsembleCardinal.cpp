/*
 * Emits the one compiled copy of the set over Cardinal.
 */
#include "core/base/EnsembleCardinal.h"

namespace qv {

template class TEnsembleTrie<Cardinal>;

}  // namespace qv
