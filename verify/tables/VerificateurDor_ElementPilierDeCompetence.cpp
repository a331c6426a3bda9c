/*
 * Deletes the article when its pillar or its stage is lost, since both references are declared as
 * deleting ones; the list is static so that the span returned stays valid.
 */
#include "verify/tables/VerificateurDor_ElementPilierDeCompetence.h"

#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurElementPilierDeCompetence_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroPilierDeCompetence"),
      Supprime(u"NumeroPalier"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurElementPilierDeCompetence, TXiElementPilierDeCompetence)

}  // namespace qv
