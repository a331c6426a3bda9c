// The labels of courses on a week: deleted with their course or label; a label on a week where
// its substitute course does not take place, or where its normal course is not cancelled.
#pragma once

#include "verify/tables/VerificationsAnnulationsCours.h"

namespace qv {

QV_VERIFICATEUR_AVEC_VERIFICATIONS(RelationCoursEtiquette)
QV_VERIFICATION_SUPPRESSION(TVerificateurSemaineDeRelationCoursEtiquette)

}  // namespace qv
