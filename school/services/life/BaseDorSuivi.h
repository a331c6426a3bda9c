// The school base under a follow-up service: the services of this folder derive from
// TServiceTableScolaire, which holds the base as a TBaseXi; every school base is a TBaseXiDor.
#pragma once

#include "school/tables/core/BaseXiVlt.h"

namespace qv {

inline TBaseXiDor& BaseDor(TBaseXi* ABase) { return dynamic_cast<TBaseXiDor&>(*ABase); }

}  // namespace qv
