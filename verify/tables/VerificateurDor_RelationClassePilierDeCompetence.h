// The verifier of the table TXiRelationClassePilierDeCompetence: its references' correctors only (the class, the pillar and the stage deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationClassePilierDeCompetence)

}  // namespace qv
