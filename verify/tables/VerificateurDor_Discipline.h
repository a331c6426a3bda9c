// The disciplines: their national-import discipline cleared when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Discipline)

}  // namespace qv
