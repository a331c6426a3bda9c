// The verifier of the table TXiFamilleGenerique: its references' correctors only (NumeroProfesseur deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(FamilleGenerique)

}  // namespace qv
