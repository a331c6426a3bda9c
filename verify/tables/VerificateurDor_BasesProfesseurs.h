// The teachers' own bases: deleted with their teacher.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(BasesProfesseurs)

}  // namespace qv
