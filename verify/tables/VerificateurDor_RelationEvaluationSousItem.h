// The verifier of the table TXiRelationEvaluationSousItem: its references' correctors only (the evaluation, the sub-item and the competence deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEvaluationSousItem)

}  // namespace qv
