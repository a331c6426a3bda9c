// The verifier of the table TXiNiveauDAcquisition: its references' correctors only (none: the table declares no reference).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(NiveauDAcquisition)

}  // namespace qv
