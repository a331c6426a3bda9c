// The verifier of the table TXiRelationOrientationNiveau: its references' correctors only (the level and the orientation deleting, the nature cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationOrientationNiveau)

}  // namespace qv
