// The curricula of classes: deleted when the class or the curriculum is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationClasseMEF)

}  // namespace qv
