/*
 * Lists the subject and the student as references a choice cannot lose, each with the deleting
 * rule.
 */
#include "verify/tables/VerificateurDor_RelationMatiereEleve.h"

#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationMatiereEleve_Base::CorrecteursReferences() const {
  // Static storage keeps the span valid after the return.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroMatiere"),
      Supprime(u"NumeroEleve"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationMatiereEleve, TXiRelationMatiereEleve)

}  // namespace qv
