// The verifier of the table TXiPublicationSurInternet: its references' correctors only (IdentPere deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(PublicationSurInternet)

}  // namespace qv
