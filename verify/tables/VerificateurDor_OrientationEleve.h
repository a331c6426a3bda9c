// The verifier of the table TXiOrientationEleve: its references' correctors only (the student and the orientation deleting, the speciality, establishment, option and zone cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(OrientationEleve)

}  // namespace qv
