// The verifier of the table TXiRelationPeriodeNotationService: its references' correctors only (the service and the grading period deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationPeriodeNotationService)

}  // namespace qv
