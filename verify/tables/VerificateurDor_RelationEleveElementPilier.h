// The verifier of the table TXiRelationEleveElementPilier: its references' correctors (the student, the pillar element or the pillar result lost deleting, the level cleared), then
// the check that its level is active for an item, widened when it is not.
#pragma once

#include "school/tables/assessment/TableDor_RelationEleveElementPilier.enregistrement.h"
#include "verify/tables/VerificationNiveauDAcquisition.h"

namespace qv {

QV_VERIFICATEUR_NIVEAU_DACQUISITION(RelationEleveElementPilier, NumeroNiveauDAcquisition, tGVC_Item,
                                    u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveElementPilier = %d)")

}  // namespace qv
