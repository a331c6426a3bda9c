// The subjects of replacement teachers: deleted when the teacher or the subject is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationRemplacantMatiere)

}  // namespace qv
