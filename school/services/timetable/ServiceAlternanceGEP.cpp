#include "school/services/timetable/ServiceAlternanceGEP.service.h"

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_SERVICE_LOCAL(TServiceAlternanceGEP)

}  // namespace qv
