// The levels of teachers: deleted when the teacher or the level is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationProfNiveau)

}  // namespace qv
