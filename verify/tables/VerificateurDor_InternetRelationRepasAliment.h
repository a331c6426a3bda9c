// The verifier of the table TXiInternetRelationRepasAliment: its references' correctors only (NumeroInternetRepas deleting, NumeroInternetAliment deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InternetRelationRepasAliment)

}  // namespace qv
