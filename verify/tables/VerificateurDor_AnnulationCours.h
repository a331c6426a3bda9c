// The cancellations of courses: deleted with their course or cause; a temporary one left, one
// whose course cannot be cancelled on its weeks, weeks that are not the effective ones, and an
// absence that no longer concerns the course.
#pragma once

#include "verify/tables/VerificationsAnnulationsCours.h"

namespace qv {

QV_VERIFICATEUR_AVEC_VERIFICATIONS(AnnulationCours)
QV_VERIFICATION_SUPPRESSION(TVerificateurGenreTemporaireDAnnulation)
QV_VERIFICATION_SUPPRESSION(TVerificateurCoursAnnulableDAnnulation)
QV_VERIFICATION_SUPPRESSION(TVerificateurDomaineDAnnulation)
QV_VERIFICATION_SUPPRESSION(TVerificateurCauseAnnulationTjsValable)

}  // namespace qv
