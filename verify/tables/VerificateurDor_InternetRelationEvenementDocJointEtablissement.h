// The verifier of the table TXiInternetRelationEvenementDocJointEtablissement: its references' correctors only (NumeroDocJointEtablissement deleting, NumeroInternetEvenement deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(InternetRelationEvenementDocJointEtablissement)

}  // namespace qv
