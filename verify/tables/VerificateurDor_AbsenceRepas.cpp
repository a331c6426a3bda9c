/*
 * Supplies the shared table verifier with reference rules and one extra article check, a follow-up
 * template instantiated for meal absences and narrowed by a predicate to the validated ones.
 */
#include "verify/tables/VerificateurDor_AbsenceRepas.h"

#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "verify/tables/VerificationSuiviAbsenceRetard.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAbsenceRepas_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
  };
  return cCorrecteurs;
}

void TVerificateurAbsenceRepas::AjouterVerificateurs() {
  TVerificateurAbsenceRepas_Base::AjouterVerificateurs();
  // The predicate keeps this raw pointer, so the table must outlive the check; the cast needs
  // XiObj() to be a TXiAbsenceRepas.
  auto* Repas = static_cast<TXiAbsenceRepas*>(XiObj());
  AjouterVerificationArticle(std::make_unique<TVerificationSuiviAbsenceRetard<GAR_AbsenceRepas>>(
      u"Suivi AbsenceRepas manquant", [Repas](Cardinal N) { return Repas->EstAbsenceRepasValidee(N); }));
}

QV_VERIFICATEUR_TABLE(TVerificateurAbsenceRepas, TXiAbsenceRepas)

}  // namespace qv
