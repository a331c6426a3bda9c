// The towns: their department cleared when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Ville)

}  // namespace qv
