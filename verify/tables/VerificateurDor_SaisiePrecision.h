// The verifier of the table TXiSaisiePrecision: its references' correctors only (the course link deleting, the imposed partition cleared, the subject, alternation and weighting set to the built-in ones).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SaisiePrecision)

}  // namespace qv
