/*
 * Declares that a link between a stage and a pillar has no meaning with one side gone, so the loss
 * of either reference deletes the row.
 */
#include "verify/tables/VerificateurDor_RelationPalierPilierDeCompetence.h"

#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationPalierPilierDeCompetence_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroPalier"),
      Supprime(u"NumeroPilierDeCompetence"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence)

}  // namespace qv
