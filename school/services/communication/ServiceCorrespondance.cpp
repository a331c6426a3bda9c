// The timetabling product's correspondences: every operation is plain, written from its
// declaration.
#include "school/services/communication/ServiceCorrespondance.h"

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_SERVICE_LOCAL(TServiceCorrespondance)

}  // namespace qv
