// The verifier of the table TXiElementPilierDeCompetence: its references' correctors only (the pillar and the stage deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ElementPilierDeCompetence)

}  // namespace qv
