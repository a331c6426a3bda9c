// The disciplinary poles of teachers: deleted when the teacher or the pole is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationProfPoleDisciplinaire)

}  // namespace qv
