// The verifier of the table TXiEvaluationHistorique: its references' correctors only (the individual, the subject, the level and the language subject deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(EvaluationHistorique)

}  // namespace qv
