// The verifier of the table TXiPassageInfirmerie: its references' correctors only (NumeroEleve deleting, NumeroAccompagnateur cleared, NumeroSymptomeMedical cleared, NumeroActeMedical cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(PassageInfirmerie)

}  // namespace qv
