// The verifier of the table TXiRelationPeriodeNotationEleve: its references' correctors only (the grading period, the student and the mention deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationPeriodeNotationEleve)

}  // namespace qv
