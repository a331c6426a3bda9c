/*
 * Declares NumeroCompetence as the reference a sub-item depends on, so a sub-item left without its
 * competence is not kept.
 */
#include "verify/tables/VerificateurDor_SousItem.h"

#include "school/tables/assessment/TableDor_SousItem.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSousItem_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroCompetence"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSousItem, TXiSousItem)

}  // namespace qv
