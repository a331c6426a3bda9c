#include "core/EnsembleInteger.h"

namespace qv {

template class TEnsembleTrie<Integer>;

}  // namespace qv
