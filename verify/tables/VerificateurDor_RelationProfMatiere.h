// The subjects of teachers: deleted when the teacher or the subject is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationProfMatiere)

}  // namespace qv
