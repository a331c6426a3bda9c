/*
 * Declares three deleting references; even the mention uses Supprime, so a row whose mention is
 * gone is removed whole rather than kept with the mention cleared.
 */
#include "verify/tables/VerificateurDor_RelationPeriodeNotationEleve.h"

#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationPeriodeNotationEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroPeriodeNotation"),
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroMention"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve)

}  // namespace qv
