/*
 * Lists the correctors of an absence's references and adds a check of its follow-up. An absence
 * without its student is deleted, whereas the other lost references are only cleared.
 */
#include "verify/tables/VerificateurDor_AbsenceEleve.h"

#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "verify/tables/VerificationSuiviAbsenceRetard.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAbsenceEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroMotif"),
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroLettreTypeEntreprise"),
      Efface(u"NumeroSMSType"),
      Efface(u"NumeroProfesseur"),
  };
  // The array is static because the span does not own it: a local one would be gone once the
  // method returns.
  return cCorrecteurs;
}

void TVerificateurAbsenceEleve::AjouterVerificateurs() {
  // The inherited checks are added first; without this call only the follow-up check would be.
  TVerificateurAbsenceEleve_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificationSuiviAbsenceRetard<GAR_Absence>>(u"Suivi Absence manquant"));
}

QV_VERIFICATEUR_TABLE(TVerificateurAbsenceEleve, TXiAbsenceEleve)

}  // namespace qv
