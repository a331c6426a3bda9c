// The verifier of the table TXiRelationEleveCompetence: its references' correctors (the student, the competence or the pillar result lost deleting, the level cleared, the individual it designates cleared with his kind), then
// the check that its level is active for an item, widened when it is not.
#pragma once

#include "school/tables/assessment/TableDor_RelationEleveCompetence.enregistrement.h"
#include "verify/tables/VerificationNiveauDAcquisition.h"

namespace qv {

QV_VERIFICATEUR_NIVEAU_DACQUISITION(RelationEleveCompetence, NumeroNiveauDAcquisition, tGVC_Item,
                                    u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveCompetence = %d)")

}  // namespace qv
