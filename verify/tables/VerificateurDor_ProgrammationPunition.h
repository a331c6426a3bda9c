// The verifier of the table TXiProgrammationPunition: its references' correctors only (NumeroPunition deleting, NumeroLieuDossier cleared, NumeroPersonnelSurveillant cleared, NumeroProfesseurSurveillant cleared, NumeroReportPunition cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ProgrammationPunition)

}  // namespace qv
