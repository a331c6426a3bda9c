// The links of students to graded services: deleted when the student or the service's period is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEleveService)

}  // namespace qv
