// The verifier of the table TXiServiceGEP: its references' correctors only (deleted without its modality, subject, teacher or group, the discipline lost cleared, the establishment lost set to the main one).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ServiceGEP)

}  // namespace qv
