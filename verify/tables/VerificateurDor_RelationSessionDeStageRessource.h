// The verifier of the table TXiRelationSessionDeStageRessource: its references' correctors only (NumeroSessionDeStage deleting, NumeroRessource deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationSessionDeStageRessource)

}  // namespace qv
