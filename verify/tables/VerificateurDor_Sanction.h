// The verifier of the table TXiSanction: its references' correctors only (NumeroObjetDossier deleting, NumeroNatureSanction deleting, NumeroEleve deleting, NumeroPersonnel cleared, NumeroLettreType cleared, NumeroSMSType cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Sanction)

}  // namespace qv
