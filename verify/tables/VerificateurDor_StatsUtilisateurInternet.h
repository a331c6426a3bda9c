// The verifier of the table TXiStatsUtilisateurInternet: its references' correctors only (NumeroUtilisateur deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(StatsUtilisateurInternet)

}  // namespace qv
