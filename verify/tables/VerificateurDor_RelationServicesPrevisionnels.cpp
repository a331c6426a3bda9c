/*
 * Gives the forecast-service relation table its reference correctors: a row ties NumeroServicePere
 * to NumeroServiceFils, so losing either service deletes the row instead of leaving half a link.
 */
#include "verify/tables/VerificateurDor_RelationServicesPrevisionnels.h"

#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationServicesPrevisionnels_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroServicePere"),
      Supprime(u"NumeroServiceFils"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels)

}  // namespace qv
