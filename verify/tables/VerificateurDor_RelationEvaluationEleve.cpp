/*
 * Sets the rules for a student's evaluation result: without its student or its evaluation link the
 * row goes, without its level it stays with the level cleared.
 */
#include "verify/tables/VerificateurDor_RelationEvaluationEleve.h"

#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEvaluationEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRelationEvaluationSousItem"),
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroNiveauDAcquisition"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEvaluationEleve, TXiRelationEvaluationEleve)

}  // namespace qv
