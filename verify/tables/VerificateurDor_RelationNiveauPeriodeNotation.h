// The verifier of the table TXiRelationNiveauPeriodeNotation: its references' correctors only (the level and the grading period deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationNiveauPeriodeNotation)

}  // namespace qv
