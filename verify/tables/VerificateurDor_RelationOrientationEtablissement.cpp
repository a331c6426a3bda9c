/*
 * Ties each row to an orientation and to an establishment, and declares both as deleting, so a row
 * is never kept with one side blank.
 */
#include "verify/tables/VerificateurDor_RelationOrientationEtablissement.h"

#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationOrientationEtablissement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroOrientation"),
      Supprime(u"NumeroEtablissement"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationOrientationEtablissement, TXiRelationOrientationEtablissement)

}  // namespace qv
