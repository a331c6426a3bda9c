// The timetable simulations: deleted when the teacher they name is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Simulation)

}  // namespace qv
