// The courses that hinder a council session: deleted with the session or the course, or when
// the course is a council or a father.
#pragma once

#include "verify/tables/VerificationsAnnulationsCours.h"

namespace qv {

QV_VERIFICATEUR_AVEC_VERIFICATIONS(CoursGenantSession)
QV_VERIFICATION_SUPPRESSION(TVerificateurParenteCoursDeCoursGenantSession)

}  // namespace qv
