// The subjects of classes: deleted when the class or the subject is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationClasseMatiere)

}  // namespace qv
