// The verifier of the table TXiRelationEvaluationEleve: its references' correctors (the evaluation's sub-item link or the student lost deleting, the level cleared), then
// the check that its level is active for an evaluation, widened when it is not.
#pragma once

#include "school/tables/assessment/TableDor_RelationEvaluationEleve.enregistrement.h"
#include "verify/tables/VerificationNiveauDAcquisition.h"

namespace qv {

QV_VERIFICATEUR_NIVEAU_DACQUISITION(RelationEvaluationEleve, NumeroNiveauDAcquisition, tGVC_Evaluation,
                                    u"NiveauDAcquisition (%d) non actif pour une évaluation (RelationEvaluationEleve = %d)")

}  // namespace qv
