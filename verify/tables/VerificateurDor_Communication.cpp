/*
 * Pairs each reference of a communication with its repair: a lost pupil takes the whole record
 * with it, while the four other links are emptied and the record stays.
 */
#include "verify/tables/VerificateurDor_Communication.h"

#include "school/tables/communication/TableDor_Communication.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurCommunication_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroMedia"),
      Efface(u"NumeroPersonnel"),
      Efface(u"NumeroLettreEnvoyee"),
      Efface(u"NumeroSMSType"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurCommunication, TXiCommunication)

}  // namespace qv
