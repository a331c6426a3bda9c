// The verifier of the table TXiInternetRelationActualiteDocJointEtablissement: its references' correctors only (NumeroDocJointEtablissement deleting, NumeroInternetActualite deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InternetRelationActualiteDocJointEtablissement)

}  // namespace qv
