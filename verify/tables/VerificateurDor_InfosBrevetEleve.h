// The verifier of the table TXiInfosBrevetEleve: its references' correctors (the student, the stage or the head's opinion lost deleting, the pillar result and the foundation level cleared), then
// the check that its level is active for a competence, widened when it is not.
#pragma once

#include "school/tables/assessment/TableDor_InfosBrevetEleve.enregistrement.h"
#include "verify/tables/VerificationNiveauDAcquisition.h"

namespace qv {

QV_VERIFICATEUR_NIVEAU_DACQUISITION(InfosBrevetEleve, NumeroNiveauDAcquisitionSocle, tGVC_Competence,
                                    u"NiveauDAcquisition (%d) non actif pour une compétence (InfosBrevetEleve = %d)")

}  // namespace qv
