/*
 * Ties each row to an option of a speciality and to an establishment; both are declared with
 * Supprime, so no row outlives either of them.
 */
#include "verify/tables/VerificateurDor_RelationOptionEtablissement.h"

#include "school/tables/people/TableDor_RelationOptionEtablissement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationOptionEtablissement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRelationSpecialiteOption"),
      Supprime(u"NumeroEtablissement"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationOptionEtablissement, TXiRelationOptionEtablissement)

}  // namespace qv
