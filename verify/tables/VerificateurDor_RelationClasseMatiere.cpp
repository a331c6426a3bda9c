/*
 * Declares that a link between a class and a subject needs both ends: neither reference is cleared
 * or replaced, the whole link is deleted.
 */
#include "verify/tables/VerificateurDor_RelationClasseMatiere.h"

#include "school/tables/teaching/TableDor_RelationClasseMatiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationClasseMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationClasseMatiere, TXiRelationClasseMatiere)

}  // namespace qv
