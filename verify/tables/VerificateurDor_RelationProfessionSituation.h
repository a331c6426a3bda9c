// The links of professions and situations: a link whose profession or situation is gone is deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationProfessionSituation)

}  // namespace qv
