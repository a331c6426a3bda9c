// The verifier of the table TXiRelationDisciplineStructurePRV: its references' correctors only (deleted without its structure, the discipline lost cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationDisciplineStructurePRV)

}  // namespace qv
