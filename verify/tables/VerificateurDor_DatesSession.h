// The verifier of the table TXiDatesSession: its references' correctors only (NumeroSession deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(DatesSession)

}  // namespace qv
