// The verifier of the table TXiOffreDeStage: its references' correctors only (NumeroEntreprise deleting, NumeroTypeDeStage deleting, NumeroSujetDeStage deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(OffreDeStage)

}  // namespace qv
