// Start-up of the school base's stored layouts: registers the tables' instantiators, in the order
// the stored school base runs them, the parameter blocks of the stored school base, and the
// stored names that the tables without a layout yet are described to clients under.
#pragma once

namespace qv {

void InitialiserSchoolStore();

}  // namespace qv
