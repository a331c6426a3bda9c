/*
 * Applies QV_SERVICE_LOCAL to TServiceAlternanceGEP, whose code comes from its declaration.
 */
#include "school/services/timetable/ServiceAlternanceGEP.h"

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_SERVICE_LOCAL(TServiceAlternanceGEP)

}  // namespace qv
