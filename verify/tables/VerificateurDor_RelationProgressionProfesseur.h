// The verifier of the table TXiRelationProgressionProfesseur: its references' correctors only (NumeroProgression deleting, NumeroProfesseur deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationProgressionProfesseur)

}  // namespace qv
