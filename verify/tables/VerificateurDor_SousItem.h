// The verifier of the table TXiSousItem: its references' correctors only (the competence deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SousItem)

}  // namespace qv
