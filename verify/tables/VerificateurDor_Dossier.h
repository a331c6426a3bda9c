// The verifier of the table TXiDossier: its references' correctors only (NumeroEleve deleting, NumeroObjetDossier deleting, NumeroPersonnel cleared, NumeroProfesseur cleared, NumeroLieuDossier cleared, NumeroVictime cleared, NumeroTemoin cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Dossier)

}  // namespace qv
