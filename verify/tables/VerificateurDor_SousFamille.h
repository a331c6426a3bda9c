// The verifier of the table TXiSousFamille: its references' correctors only (NumeroFamille deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SousFamille)

}  // namespace qv
