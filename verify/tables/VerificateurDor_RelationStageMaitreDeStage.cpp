/*
 * Supplies the correctors for links between a placement and its supervisor: the row holds on both
 * numbers, so one that no longer resolves deletes the link.
 */
#include "verify/tables/VerificateurDor_RelationStageMaitreDeStage.h"

#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationStageMaitreDeStage_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroStage"),
      Supprime(u"NumeroMaitreDeStage"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage)

}  // namespace qv
