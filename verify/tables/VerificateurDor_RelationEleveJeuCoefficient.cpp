/*
 * Deletes the assignment of a coefficient set to a student when any of its three references is
 * lost, as it has meaning for that student, set and period together.
 */
#include "verify/tables/VerificateurDor_RelationEleveJeuCoefficient.h"

#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEleveJeuCoefficient_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroJeuCoefficient"),
      Supprime(u"NumeroPeriodeNotation"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient)

}  // namespace qv
