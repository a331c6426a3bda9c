// The verifier of the table TXiRelationPalierPilierDeCompetence: its references' correctors only (the stage and the pillar deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationPalierPilierDeCompetence)

}  // namespace qv
