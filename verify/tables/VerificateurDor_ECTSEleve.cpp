/*
 * Makes the article depend on both its student and its grading-period relation: losing one is
 * enough to delete it; the static array backs the span.
 */
#include "verify/tables/VerificateurDor_ECTSEleve.h"

#include "school/tables/assessment/TableDor_ECTSEleve.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurECTSEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroRelationPeriodeNotationService"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurECTSEleve, TXiECTSEleve)

}  // namespace qv
