// The verifier of the table TXiNaturePunition: its references' correctors only (NumeroLettreType cleared, NumeroSMSType cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(NaturePunition)

}  // namespace qv
