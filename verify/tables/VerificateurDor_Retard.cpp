/*
 * Declares what becomes of a lateness whose references are lost, and adds the follow-up check,
 * instantiated for GAR_Retard, after the inherited checks.
 */
#include "verify/tables/VerificateurDor_Retard.h"

#include "school/tables/life/TableDor_Retard.h"
#include "verify/tables/VerificationSuiviAbsenceRetard.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRetard_Base::CorrecteursReferences() const {
  // The pupil is the one reference declared with Supprime; the others use Efface, since a lateness
  // still has meaning without them.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroMotif"),
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroLettreTypeEntreprise"),
      Efface(u"NumeroSMSType"),
      Efface(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

void TVerificateurRetard::AjouterVerificateurs() {
  TVerificateurRetard_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificationSuiviAbsenceRetard<GAR_Retard>>(u"Suivi Retard manquant"));
}

QV_VERIFICATEUR_TABLE(TVerificateurRetard, TXiRetard)

}  // namespace qv
