/*
 * Declares the AHE entry and the teacher as deleting references, so a link that has lost either
 * side is removed.
 */
#include "verify/tables/VerificateurDor_RelationProfAHE.h"

#include "school/tables/people/TableDor_RelationProfAHE.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfAHE_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroAHE"),
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfAHE, TXiRelationProfAHE)

}  // namespace qv
