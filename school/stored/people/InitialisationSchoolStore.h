// Start-up of the school base's stored layouts: every slot of the stored school base bound again
// to the instantiator its layout's source defines (each layout binds its own slot, see
// NetBaseDor.h), then the instantiators of the tables only older bases hold, in the order the
// stored school base runs them, the parameter blocks of the stored school base, and the stored names that the tables
// without a layout yet are described to clients under.
#pragma once

namespace qv {

void InitialiserSchoolStore();

}  // namespace qv
