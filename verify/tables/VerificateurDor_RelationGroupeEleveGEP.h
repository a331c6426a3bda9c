// The verifier of the table TXiRelationGroupeEleveGEP: its references' correctors only (deleted without its national student or group).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationGroupeEleveGEP)

}  // namespace qv
