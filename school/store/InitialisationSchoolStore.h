// Start-up of the people tables' stored layouts: registers their instantiators, in the order the
// stored school base runs them.
#pragma once

namespace qv {

void InitialiserSchoolStore();

}  // namespace qv
