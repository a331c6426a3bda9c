/*
 * Gives the base verifier a static table of correction rows, one per reference field, read when
 * the verifier is initialised; only a lost NumeroElement costs the whole article, every other lost
 * reference becoming 0.
 */
#include "verify/tables/VerificateurDor_SuiviAbsenceRetard.h"

#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSuiviAbsenceRetard_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroElement"),
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
      Efface(u"Envoi.NumeroMedia"),
      Efface(u"Envoi.NumeroPersonnel"),
      Efface(u"Reponse.NumeroMedia"),
      Efface(u"Reponse.NumeroPersonnel"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSuiviAbsenceRetard, TXiSuiviAbsenceRetard)

}  // namespace qv
