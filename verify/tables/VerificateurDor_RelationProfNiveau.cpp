/*
 * Declares that a link between a teacher and a level is deleted, never cleared, when either of its
 * two references is lost.
 */
#include "verify/tables/VerificateurDor_RelationProfNiveau.h"

#include "school/tables/people/TableDor_RelationProfNiveau.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfNiveau_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProf"),
      Supprime(u"NumeroNiveau"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfNiveau, TXiRelationProfNiveau)

}  // namespace qv
