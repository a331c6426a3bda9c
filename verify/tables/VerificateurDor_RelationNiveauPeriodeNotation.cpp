/*
 * Declares the level and the grading period as references a row cannot do without: losing either
 * one deletes it, and neither is merely cleared.
 */
#include "verify/tables/VerificateurDor_RelationNiveauPeriodeNotation.h"

#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationNiveauPeriodeNotation_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroNiveau"),
      Supprime(u"NumeroPeriodeNotation"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation)

}  // namespace qv
