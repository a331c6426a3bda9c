/*
 * Declares the settings of a service for a grading period as dependent on both: when either
 * reference is lost the row is deleted, not cleared.
 */
#include "verify/tables/VerificateurDor_RelationPeriodeNotationService.h"

#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationPeriodeNotationService_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroService"),
      Supprime(u"NumeroPeriodeNotation"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationPeriodeNotationService, TXiRelationPeriodeNotationService)

}  // namespace qv
