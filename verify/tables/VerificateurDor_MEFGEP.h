// The verifier of the table TXiMEFGEP: its references' correctors only (the statistics MEF lost cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(MEFGEP)

}  // namespace qv
