// The recording stand-in of I_ServicesNiveauxProvisoires.h's orientation links per level: each
// operation records its call (TServiceEnregistreur::Appels). The levels' grading periods' stand-in
// is with the assessment's others (ServicesNotationProvisoires.h).
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/I_ServicesNiveauxProvisoires.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationOrientationNiveau)


}  // namespace qv
