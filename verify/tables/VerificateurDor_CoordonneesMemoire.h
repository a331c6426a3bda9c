// The remembered addresses: their town, department and country cleared when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(CoordonneesMemoire)

}  // namespace qv
