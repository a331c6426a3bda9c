#include "core/base/EnsembleString.h"

namespace qv {

template class TEnsembleTrie<String>;

}  // namespace qv
