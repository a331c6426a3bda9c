/*
 * Declares that either lost reference deletes the link between a class and a MEF, in a static
 * array that outlives the returned span.
 */
#include "verify/tables/VerificateurDor_RelationClasseMEF.h"

#include "school/tables/teaching/TableDor_RelationClasseMEF.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationClasseMEF_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroMEF"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationClasseMEF, TXiRelationClasseMEF)

}  // namespace qv
