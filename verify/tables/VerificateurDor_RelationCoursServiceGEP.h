// The verifier of the table TXiRelationCoursServiceGEP: its references' correctors only (deleted without its course or its national service).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationCoursServiceGEP)

}  // namespace qv
