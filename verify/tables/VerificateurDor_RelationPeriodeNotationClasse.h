// The verifier of the table TXiRelationPeriodeNotationClasse: its references' correctors only (the class and the grading period deleting, the report-card layout set to the standard one).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationPeriodeNotationClasse)

}  // namespace qv
