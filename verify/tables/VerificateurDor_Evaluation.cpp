/*
 * Lists the fields of an evaluation that refer to other tables, each with the deleting corrector,
 * and ties the resulting verifier to its table; no further check is added.
 */
#include "verify/tables/VerificateurDor_Evaluation.h"

#include "school/tables/assessment/TableDor_Evaluation.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurEvaluation_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroIndividu"),
      Supprime(u"NumeroService"),
      Supprime(u"NumeroRessource"),
      Supprime(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurEvaluation, TXiEvaluation)

}  // namespace qv
