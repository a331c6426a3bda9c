// The verifier of the table TXiContenuDeCours: its references' correctors only (NumeroCategorie cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ContenuDeCours)

}  // namespace qv
