// The school inspectors: their references cleared, their two logins given new initial ones
// through the inspectors' service.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InspecteurPedagogique)

}  // namespace qv
