// The verifier of the table TXiInternetInfosDiverses: its references' correctors only (deleted without its category, its list entry cleared, the individual it designates cleared with his kind).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InternetInfosDiverses)

}  // namespace qv
