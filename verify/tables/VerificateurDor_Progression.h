// The verifier of the table TXiProgression: its references' correctors only (NumeroNiveau deleting, NumeroMatiere deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Progression)

}  // namespace qv
