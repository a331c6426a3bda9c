// The verifier of the table TXiCompetence: its references' correctors only (the pillar element deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Competence)

}  // namespace qv
