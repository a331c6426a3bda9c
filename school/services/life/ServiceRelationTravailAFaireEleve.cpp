/*
 * Passes TServiceRelationTravailAFaireEleve to QV_SERVICE_LOCAL and adds no code of its own.
 */
#include "school/services/life/ServiceRelationTravailAFaireEleve.h"

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_SERVICE_LOCAL(TServiceRelationTravailAFaireEleve)

}  // namespace qv
