// The verifier of the table TXiSuiviAbsenceRetard: its references' correctors only (NumeroElement deleting, NumeroLettreType cleared, NumeroSMSType cleared, Envoi.NumeroMedia cleared, Envoi.NumeroPersonnel cleared, Reponse.NumeroMedia cleared, Reponse.NumeroPersonnel cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SuiviAbsenceRetard)

}  // namespace qv
