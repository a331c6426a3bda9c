// The verifier of the table TXiInternetListeReponse: its references' correctors only (NumeroEnumere deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InternetListeReponse)

}  // namespace qv
