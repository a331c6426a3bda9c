// The sub-subjects: deleted with their mother subject.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SousMatiere)

}  // namespace qv
