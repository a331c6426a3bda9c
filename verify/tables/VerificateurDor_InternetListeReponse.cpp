/*
 * Ties each line to its NumeroEnumere: the one entry here deletes the line when that reference is
 * lost, rather than emptying the field.
 */
#include "verify/tables/VerificateurDor_InternetListeReponse.h"

#include "school/tables/communication/TableDor_InternetListeReponse.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInternetListeReponse_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEnumere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInternetListeReponse, TXiInternetListeReponse)

}  // namespace qv
