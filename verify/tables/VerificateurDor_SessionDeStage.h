// The verifier of the table TXiSessionDeStage: its references' correctors only (NumeroTypeDeStage deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SessionDeStage)

}  // namespace qv
