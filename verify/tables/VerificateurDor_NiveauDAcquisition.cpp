/*
 * Returns an empty span, so the acquisition levels get no reference corrector; the override states
 * that explicitly.
 */
#include "verify/tables/VerificateurDor_NiveauDAcquisition.h"

#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurNiveauDAcquisition_Base::CorrecteursReferences() const {
  return {};
}

QV_VERIFICATEUR_TABLE(TVerificateurNiveauDAcquisition, TXiNiveauDAcquisition)

}  // namespace qv
