// The verifier of the table TXiRelationExamenScolaireMetaMatiere: its references' correctors only (the exam and the meta-subject deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationExamenScolaireMetaMatiere)

}  // namespace qv
