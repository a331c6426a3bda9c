// The classes of simulations: deleted when the simulation or the class is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationClasseSimulation)

}  // namespace qv
