// The substitutions of courses: deleted with either course, when the normal course cannot be
// cancelled on the substituted weeks, or when the substitute is not a replacement, cancelled or
// study course.
#pragma once

#include "verify/tables/VerificationsAnnulationsCours.h"

namespace qv {

QV_VERIFICATEUR_AVEC_VERIFICATIONS(RelationCoursSubstitut)
QV_VERIFICATION_SUPPRESSION(TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut)
QV_VERIFICATION_SUPPRESSION(TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut)

}  // namespace qv
