// The verifier of the table TXiRelationProfsIncompatibles: its references' correctors only (both teachers deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationProfsIncompatibles)

}  // namespace qv
