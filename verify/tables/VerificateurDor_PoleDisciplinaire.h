// The disciplinary poles: their coordinator cleared when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(PoleDisciplinaire)

}  // namespace qv
