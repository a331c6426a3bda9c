// The replacement requests: deleted with their cancellation or teacher, their letter cleared;
// a request for a week outside its cancellation's weeks is deleted.
#pragma once

#include "verify/tables/VerificationsAnnulationsCours.h"

namespace qv {

QV_VERIFICATEUR_AVEC_VERIFICATIONS(InfosDemandeRemplacement)
QV_VERIFICATION_SUPPRESSION(TVerificateurSemaineInfosDemandeRemplacement)

}  // namespace qv
