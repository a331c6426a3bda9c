// The verifier of the table TXiRelationProfAHE: its references' correctors only (the entry and the teacher deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationProfAHE)

}  // namespace qv
