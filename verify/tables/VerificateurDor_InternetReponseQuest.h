// The verifier of the table TXiInternetReponseQuest: its references' correctors only (NumeroInternetInfosDiverses deleting, NumeroEleve deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InternetReponseQuest)

}  // namespace qv
