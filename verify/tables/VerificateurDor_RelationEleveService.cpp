/*
 * Gives the inherited verifier the reference rules of the student-service links: both entries
 * delete, as a link with one end missing joins nothing.
 */
#include "verify/tables/VerificateurDor_RelationEleveService.h"

#include "school/tables/assessment/TableDor_RelationEleveService.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEleveService_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroRelationPeriodeNotationService"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEleveService, TXiRelationEleveService)

}  // namespace qv
