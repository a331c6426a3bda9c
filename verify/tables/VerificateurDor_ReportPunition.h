// The verifier of the table TXiReportPunition: its references' correctors only (NumeroLieuDossier cleared, NumeroPersonnelSurveillant cleared, NumeroProfesseurSurveillant cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ReportPunition)

}  // namespace qv
