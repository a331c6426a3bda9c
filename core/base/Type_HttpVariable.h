// Values exchanged with the web pages.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

// A row of check boxes.
using TypeChampsDeBits = std::vector<Boolean>;

}  // namespace qv
