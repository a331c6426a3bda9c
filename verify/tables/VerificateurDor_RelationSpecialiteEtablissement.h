// The verifier of the table TXiRelationSpecialiteEtablissement: its references' correctors only (the speciality and the establishment deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationSpecialiteEtablissement)

}  // namespace qv
