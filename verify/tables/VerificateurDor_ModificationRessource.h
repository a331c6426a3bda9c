// The resource modifications: deleted when their resource is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ModificationRessource)

}  // namespace qv
