// The verifier of the table TXiSpecialite: its references' correctors only (the orientation deleting, the sector cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Specialite)

}  // namespace qv
