/*
 * Declares a single deleting corrector, so a record whose IdentPere is lost goes too; the static
 * table keeps the returned span valid.
 */
#include "verify/tables/VerificateurDor_PublicationSurInternet.h"

#include "school/tables/communication/TableDor_PublicationSurInternet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPublicationSurInternet_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"IdentPere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurPublicationSurInternet, TXiPublicationSurInternet)

}  // namespace qv
