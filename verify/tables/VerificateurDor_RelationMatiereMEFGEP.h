// The verifier of the table TXiRelationMatiereMEFGEP: its references' correctors only (deleted without its national subject or MEF).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationMatiereMEFGEP)

}  // namespace qv
