// The verifier of the table TXiPublication: its references' correctors only (NumeroRessource deleting, NumeroCalendrier deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Publication)

}  // namespace qv
