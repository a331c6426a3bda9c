// The verifier of the table TXiJeuCoefficient: its references' correctors only (the class and the grading period deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(JeuCoefficient)

}  // namespace qv
