// The verifier of the table TXiCahierDeTexte: its references' correctors only (NumeroCours deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(CahierDeTexte)

}  // namespace qv
