// The verifier of the table TXiAppreciationGenerique: its references' correctors only (the family and the teacher deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(AppreciationGenerique)

}  // namespace qv
