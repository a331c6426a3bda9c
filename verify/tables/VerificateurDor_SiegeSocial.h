// The insurance companies' head offices: one whose address or company is gone is deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SiegeSocial)

}  // namespace qv
