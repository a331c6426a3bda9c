// The infirmary visits' service: every operation is plain, written from its declaration.
#include "school/services/life/ServicePassageInfirmerie.h"

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_SERVICE_LOCAL(TServicePassageInfirmerie)

}  // namespace qv
