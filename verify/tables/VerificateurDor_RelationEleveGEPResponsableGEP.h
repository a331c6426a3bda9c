// The verifier of the table TXiRelationEleveGEPResponsableGEP: its references' correctors only (the national student, guardian and kinship lost cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEleveGEPResponsableGEP)

}  // namespace qv
