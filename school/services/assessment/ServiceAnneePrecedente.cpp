// The previous school years' service: every operation is its declaration's
// (ServiceAnneePrecedente.service); this unit gives its row's factory.
#include "school/services/assessment/ServiceAnneePrecedente.service.h"

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_SERVICE_LOCAL(TServiceAnneePrecedente)

}  // namespace qv
