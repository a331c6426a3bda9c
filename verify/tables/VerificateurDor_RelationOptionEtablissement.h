// The verifier of the table TXiRelationOptionEtablissement: its references' correctors only (the speciality's option and the establishment deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationOptionEtablissement)

}  // namespace qv
