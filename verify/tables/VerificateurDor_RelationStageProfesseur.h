// The verifier of the table TXiRelationStageProfesseur: its references' correctors only (NumeroStage deleting, NumeroProfesseur deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationStageProfesseur)

}  // namespace qv
