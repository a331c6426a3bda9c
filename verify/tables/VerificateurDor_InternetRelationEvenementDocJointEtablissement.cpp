/*
 * Both ends of the link, the establishment's attached document and the event, are declared as
 * deleting: a line with document 4 found and event 9 lost is deleted all the same.
 */
#include "verify/tables/VerificateurDor_InternetRelationEvenementDocJointEtablissement.h"

#include "school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInternetRelationEvenementDocJointEtablissement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDocJointEtablissement"),
      Supprime(u"NumeroInternetEvenement"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInternetRelationEvenementDocJointEtablissement, TXiInternetRelationEvenementDocJointEtablissement)

}  // namespace qv
