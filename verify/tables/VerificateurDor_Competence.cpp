/*
 * Makes a competence disappear together with the pillar element it points to, through a single
 * deleting corrector handed to the inherited verification.
 */
#include "verify/tables/VerificateurDor_Competence.h"

#include "school/tables/assessment/TableDor_Competence.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurCompetence_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroElementPilierDeCompetence"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurCompetence, TXiCompetence)

}  // namespace qv
