// The verifier of the table TXiRelationSpecialiteOption: its references' correctors only (the speciality and the option deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationSpecialiteOption)

}  // namespace qv
