// The verifier of the table TXiAppreciation: its references' correctors only (the student, the class, the service and the grading period deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Appreciation)

}  // namespace qv
