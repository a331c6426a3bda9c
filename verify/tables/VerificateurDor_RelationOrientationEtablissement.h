// The verifier of the table TXiRelationOrientationEtablissement: its references' correctors only (the orientation and the establishment deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationOrientationEtablissement)

}  // namespace qv
