// The verifier of the table TXiHoraireSession: its references' correctors only (NumeroSession deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(HoraireSession)

}  // namespace qv
