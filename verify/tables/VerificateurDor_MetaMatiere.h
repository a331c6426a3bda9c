// The meta-subjects: their competence pillar cleared when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(MetaMatiere)

}  // namespace qv
