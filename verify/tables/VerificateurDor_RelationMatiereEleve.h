// The students' subject choices: deleted when the subject or the student is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationMatiereEleve)

}  // namespace qv
