// The curricula: their level and national-import curriculum cleared when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(MEF)

}  // namespace qv
