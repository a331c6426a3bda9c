// The verifier of the table TXiRelationEleveSousItem: its references' correctors only (deleted without its
// student, its sub-item or its pillar result, the level cleared, the individual it designates cleared
// with his kind).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEleveSousItem)

}  // namespace qv
