// The verifier of the table TXiECTSEleve: its references' correctors only (the student and the grading-period relation deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ECTSEleve)

}  // namespace qv
