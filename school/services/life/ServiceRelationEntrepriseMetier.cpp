// The companies' trade links: every operation is the declaration's own.
#include "school/services/life/ServiceRelationEntrepriseMetier.service.h"

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_SERVICE_LOCAL(TServiceRelationEntrepriseMetier)

}  // namespace qv
