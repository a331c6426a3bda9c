// The verifier of the table TXiVisaCahierDeTexte: its references' correctors only (NumeroCahierDeTexte deleting, NumeroIndividu deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(VisaCahierDeTexte)

}  // namespace qv
