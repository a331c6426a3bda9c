/*
 * Provides the reference rules of the links from exams to meta-subjects.
 */
#include "verify/tables/VerificateurDor_RelationExamenScolaireMetaMatiere.h"

#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationExamenScolaireMetaMatiere_Base::CorrecteursReferences() const {
  // The array outlives the call because it is static; the span returned below does not own its
  // elements.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroExamenScolaire"),
      Supprime(u"NumeroMetaMatiere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere)

}  // namespace qv
