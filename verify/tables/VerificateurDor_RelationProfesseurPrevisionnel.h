// The verifier of the table TXiRelationProfesseurPrevisionnel: its references' correctors only (deleted without its father or its child).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationProfesseurPrevisionnel)

}  // namespace qv
