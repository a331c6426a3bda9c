// The verifier of the table TXiDispense: its references' correctors only (the student and the subject deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Dispense)

}  // namespace qv
