// The verifier of the table TXiInternetCategorie: its references' correctors only (NumeroFichierExterne cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InternetCategorie)

}  // namespace qv
