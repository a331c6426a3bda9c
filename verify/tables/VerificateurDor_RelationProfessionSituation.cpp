/*
 * Lists NumeroProfession and NumeroSituation as deleting references of
 * TXiRelationProfessionSituation; the array is static because the returned span only points at it
 * and must outlive the call.
 */
#include "verify/tables/VerificateurDor_RelationProfessionSituation.h"

#include "school/tables/people/TableDor_RelationProfessionSituation.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfessionSituation_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProfession"),
      Supprime(u"NumeroSituation"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfessionSituation, TXiRelationProfessionSituation)

}  // namespace qv
