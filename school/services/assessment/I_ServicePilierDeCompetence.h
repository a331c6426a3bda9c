// The pillars of the competence framework (assessment services): the exception the creations of
// IServicePilierDeCompetence raise, and its interface (written from ServicePilierDeCompetence.service).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.enregistrement.h"
#include "services/ExceptionsServices.h"
#include "school/services/assessment/ServicePilierDeCompetence.interface.h"

namespace qv {

// Raised, without message, by Creer and CreerSurModele given an order of 0 or below other than
// -99, the order of the placeholder pillar that an older base's conversion creates.
QV_EXCEPTION_SERVICE(EOrdrePlusPetitQueUn)

}  // namespace qv
