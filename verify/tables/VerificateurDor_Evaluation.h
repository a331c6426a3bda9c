// The verifier of the table TXiEvaluation: its references' correctors only (the individual, the service, the resource and the subject deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Evaluation)

}  // namespace qv
