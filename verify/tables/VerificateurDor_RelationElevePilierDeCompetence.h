// The verifier of the table TXiRelationElevePilierDeCompetence: its references' correctors (the student, the pillar, the stage or the service lost deleting, the level cleared), then
// the check that its level is active for a competence, widened when it is not.
#pragma once

#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.enregistrement.h"
#include "verify/tables/VerificationNiveauDAcquisition.h"

namespace qv {

QV_VERIFICATEUR_NIVEAU_DACQUISITION(RelationElevePilierDeCompetence, NumeroNiveauDAcquisition, tGVC_Competence,
                                    u"NiveauDAcquisition (%d) non actif pour une compétence (RelationElevePilierDeCompetence = %d)")

}  // namespace qv
