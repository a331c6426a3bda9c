// The verifier of the table TXiRelationEleveJeuCoefficient: its references' correctors only (the student, the set and the grading period deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEleveJeuCoefficient)

}  // namespace qv
