// The verifier of the table TXiRelationStageMaitreDeStage: its references' correctors only (NumeroStage deleting, NumeroMaitreDeStage deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationStageMaitreDeStage)

}  // namespace qv
