// The verifier of the table TXiClassePrev: its references' correctors only (the level lost cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ClassePrev)

}  // namespace qv
