// The teachers kept from earlier years: their civility cleared when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ProfesseurHistorique)

}  // namespace qv
