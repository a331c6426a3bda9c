/*
 * Supplies the verifier with one deleting corrector, for the progression, from a static array that
 * must outlive the span returned.
 */
#include "verify/tables/VerificateurDor_DossierProgression.h"

#include "school/tables/timetable/TableDor_DossierProgression.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDossierProgression_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProgression"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurDossierProgression, TXiDossierProgression)

}  // namespace qv
