// The verifier of the table TXiAppreciationAnnuelle: its references' correctors only (the student, the meta-subject, the level and the service deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(AppreciationAnnuelle)

}  // namespace qv
