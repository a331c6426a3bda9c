// The verifier of the table TXiRelationMatiereMatiereGEP: its references' correctors only (deleted without its subject or national subject).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationMatiereMatiereGEP)

}  // namespace qv
