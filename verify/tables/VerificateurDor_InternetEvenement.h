// The verifier of the table TXiInternetEvenement: its references' correctors only (the individual it designates cleared with his kind).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InternetEvenement)

}  // namespace qv
