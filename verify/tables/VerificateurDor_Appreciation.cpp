/*
 * Supplies the table verifier with four reference rules, all deleting: an appreciation does not
 * outlive its pupil, class, service or period. No article check is added here.
 */
#include "verify/tables/VerificateurDor_Appreciation.h"

#include "school/tables/assessment/TableDor_Appreciation.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAppreciation_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroService"),
      Supprime(u"NumeroPeriodeNotation"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurAppreciation, TXiAppreciation)

}  // namespace qv
