// The verifier of the table TXiRelationEleveCompetence: its references' correctors only (deleted without its
// student, its competence or its pillar result, the level cleared, the individual it designates cleared
// with his kind).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEleveCompetence)

}  // namespace qv
