// The verifier of the table TXiRelationEleveSousItem: its references' correctors (the student, the sub-item or the pillar result lost deleting, the level cleared, the individual it designates cleared with his kind), then
// the check that its level is active for an item, widened when it is not.
#pragma once

#include "school/tables/assessment/TableDor_RelationEleveSousItem.enregistrement.h"
#include "verify/tables/VerificationNiveauDAcquisition.h"

namespace qv {

QV_VERIFICATEUR_NIVEAU_DACQUISITION(RelationEleveSousItem, NumeroNiveauDAcquisition, tGVC_Item,
                                    u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)")

}  // namespace qv
