// The recording stand-in of the national subject links' service, which a subject's deletion
// calls: it records its calls and changes nothing.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/ServiceRelationMatiereMatiereGEP.interface.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationMatiereMatiereGEP)

}  // namespace qv
