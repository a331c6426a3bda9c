// The establishments: their contact, kind and zone cleared when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Etablissement)

}  // namespace qv
