/*
 * Three references hold up a row linking an evaluation to a sub-item, and the loss of any one of
 * them, the competence included, is enough to delete it.
 */
#include "verify/tables/VerificateurDor_RelationEvaluationSousItem.h"

#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEvaluationSousItem_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEvaluation"),
      Supprime(u"NumeroSousItem"),
      Supprime(u"NumeroCompetence"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEvaluationSousItem, TXiRelationEvaluationSousItem)

}  // namespace qv
