// The precisions of rights: deleted when the resource they are for or on is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(PrecisionDroit)

}  // namespace qv
