// The verifier of the table TXiConseilDeClasse: its references' correctors only (the session and the course deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ConseilDeClasse)

}  // namespace qv
