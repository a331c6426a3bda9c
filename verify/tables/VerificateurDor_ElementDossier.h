// The verifier of the table TXiElementDossier: its references' correctors only (NumeroDossier deleting, NumeroElement deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ElementDossier)

}  // namespace qv
