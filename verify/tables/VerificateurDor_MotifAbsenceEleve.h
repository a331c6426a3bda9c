// The verifier of the table TXiMotifAbsenceEleve: its references' correctors only (NumeroLettreType cleared, NumeroSMSType cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(MotifAbsenceEleve)

}  // namespace qv
