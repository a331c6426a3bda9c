/*
 * Deletes a student's pillar result when the student, pillar, stage or service is lost.
 */
#include "verify/tables/VerificateurDor_RelationElevePilierDeCompetence.h"

#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationElevePilierDeCompetence_Base::CorrecteursReferences() const {
  // The level is the one reference that can be emptied: the result then stays, without a level.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroPilierDeCompetence"),
      Supprime(u"NumeroPalier"),
      Supprime(u"NumeroService"),
      Efface(u"NumeroNiveauDAcquisition"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence)

}  // namespace qv
