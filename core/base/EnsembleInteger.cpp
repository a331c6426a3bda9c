/*
 * Emits the one compiled copy of the set over Integer.
 */
#include "core/base/EnsembleInteger.h"

namespace qv {

template class TEnsembleTrie<Integer>;

}  // namespace qv
