/*
 * Gives each reference of an assessment history record the deleting corrector, the language
 * subject held to the same rule as the main one, and ties the verifier to its table.
 */
#include "verify/tables/VerificateurDor_EvaluationHistorique.h"

#include "school/tables/assessment/TableDor_EvaluationHistorique.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurEvaluationHistorique_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroIndividu"),
      Supprime(u"NumeroMatiere"),
      Supprime(u"NumeroNiveau"),
      Supprime(u"NumeroMatiereLVE"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurEvaluationHistorique, TXiEvaluationHistorique)

}  // namespace qv
