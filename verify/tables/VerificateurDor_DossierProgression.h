// The verifier of the table TXiDossierProgression: its references' correctors only (NumeroProgression deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(DossierProgression)

}  // namespace qv
