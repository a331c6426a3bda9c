// The verifier of the table TXiRelationEtablissementLV1: its references' correctors only (the establishment and the first language deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEtablissementLV1)

}  // namespace qv
