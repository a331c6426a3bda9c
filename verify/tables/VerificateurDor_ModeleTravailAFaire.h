// The verifier of the table TXiModeleTravailAFaire: its references' correctors only (NumeroProfesseur deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ModeleTravailAFaire)

}  // namespace qv
