// The staff members: their references cleared, their two logins given new initial ones through
// the staff's service, their rights profile set to the default one.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Personnel)

}  // namespace qv
