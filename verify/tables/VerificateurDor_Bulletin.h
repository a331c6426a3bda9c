// The verifier of the table TXiBulletin: its references' correctors only (the header set to the main header).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Bulletin)

}  // namespace qv
