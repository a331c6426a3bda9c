// The verifier of the table TXiDocJointEtablissement: its references' correctors only (LienExterne.NumeroFichierExterne deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(DocJointEtablissement)

}  // namespace qv
