// The verifier of the table TXiDatesStage: its references' correctors only (NumeroStage deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(DatesStage)

}  // namespace qv
