/*
 * Keeps the links between news and the establishment's documents whole: both ends are declared as
 * deleting, so one lost end removes the line even if the other still exists.
 */
#include "verify/tables/VerificateurDor_InternetRelationActualiteDocJointEtablissement.h"

#include "school/tables/communication/TableDor_InternetRelationActualiteDocJointEtablissement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInternetRelationActualiteDocJointEtablissement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDocJointEtablissement"),
      Supprime(u"NumeroInternetActualite"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInternetRelationActualiteDocJointEtablissement, TXiInternetRelationActualiteDocJointEtablissement)

}  // namespace qv
