// The verifier of the table TXiCommunication: its references' correctors only (NumeroEleve deleting, NumeroMedia cleared, NumeroPersonnel cleared, NumeroLettreEnvoyee cleared, NumeroSMSType cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Communication)

}  // namespace qv
