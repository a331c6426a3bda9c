// The internship tutors: their references (the two login records given new initial ones through
// the tutors' service, deleted without company, cleared otherwise).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(MaitreDeStage)

}  // namespace qv
