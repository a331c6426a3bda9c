// The older national-education attestation level of a student, as the student's services take
// it and the older stored layouts hold it.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeNiveauASSR, ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous)

}  // namespace qv
