// The verifier of the table TXiMotifRetard: its references' correctors only (NumeroLettreType cleared, NumeroSMSType cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(MotifRetard)

}  // namespace qv
