// The meeting sessions: their calendar period set to the built-in whole-year one when gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SessionRencontre)

}  // namespace qv
