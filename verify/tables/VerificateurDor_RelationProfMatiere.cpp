/*
 * Declares both sides of the link between a teacher and a subject as deleting, so neither field is
 * ever cleared alone.
 */
#include "verify/tables/VerificateurDor_RelationProfMatiere.h"

#include "school/tables/people/TableDor_RelationProfMatiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProf"),
      Supprime(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfMatiere, TXiRelationProfMatiere)

}  // namespace qv
