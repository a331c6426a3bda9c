/*
 * Lists the correctors of a boarding absence's references and adds the check of its follow-up,
 * chosen by the kind given as template argument.
 */
#include "verify/tables/VerificateurDor_AbsenceInternat.h"

#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "verify/tables/VerificationSuiviAbsenceRetard.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAbsenceInternat_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroMotif"),
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
  };
  return cCorrecteurs;
}

void TVerificateurAbsenceInternat::AjouterVerificateurs() {
  // Keeps the inherited checks, which this override would otherwise replace.
  TVerificateurAbsenceInternat_Base::AjouterVerificateurs();
  // The kind is fixed at compile time, so this check looks for boarding follow-ups.
  AjouterVerificationArticle(
      std::make_unique<TVerificationSuiviAbsenceRetard<GAR_AbsenceInternat>>(u"Suivi AbsenceInternat manquant"));
}

QV_VERIFICATEUR_TABLE(TVerificateurAbsenceInternat, TXiAbsenceInternat)

}  // namespace qv
