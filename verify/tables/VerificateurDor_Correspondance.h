// The verifier of the table TXiCorrespondance: its references' correctors only (IdentVLT deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Correspondance)

}  // namespace qv
