/*
 * A line joins a meal to a food, so both references delete it; clearing one instead would leave
 * half a link in the table.
 */
#include "verify/tables/VerificateurDor_InternetRelationRepasAliment.h"

#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInternetRelationRepasAliment_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroInternetRepas"),
      Supprime(u"NumeroInternetAliment"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInternetRelationRepasAliment, TXiInternetRelationRepasAliment)

}  // namespace qv
