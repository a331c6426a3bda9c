// The links of students and guardians: a link whose student or guardian is gone is deleted, its
// kinship cleared.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEleveResponsable)

}  // namespace qv
