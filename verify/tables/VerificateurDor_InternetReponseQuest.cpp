/*
 * An answer falls with its NumeroInternetInfosDiverses or with its student: both references are
 * deleting, and the loss of either one suffices.
 */
#include "verify/tables/VerificateurDor_InternetReponseQuest.h"

#include "school/tables/communication/TableDor_InternetReponseQuest.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInternetReponseQuest_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroInternetInfosDiverses"),
      Supprime(u"NumeroEleve"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInternetReponseQuest, TXiInternetReponseQuest)

}  // namespace qv
