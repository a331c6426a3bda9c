// The verifier of the table TXiRelationDossierProgression: its references' correctors only (NumeroPere deleting, NumeroFils deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationDossierProgression)

}  // namespace qv
