// The verifier of the table TXiRelationMatiereEleveGEP: its references' correctors only (deleted without its national student or subject).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationMatiereEleveGEP)

}  // namespace qv
