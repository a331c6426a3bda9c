// Start-up of the school base's stored layouts: registers the tables' instantiators, in the order
// the stored school base runs them, and the parameter blocks of the stored school base.
#pragma once

namespace qv {

void InitialiserSchoolStore();

}  // namespace qv
