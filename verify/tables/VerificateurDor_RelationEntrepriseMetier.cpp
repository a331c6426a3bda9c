/*
 * Holds the two reference rules of the company-trade links; losing either end deletes the row.
 */
#include "verify/tables/VerificateurDor_RelationEntrepriseMetier.h"

#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEntrepriseMetier_Base::CorrecteursReferences() const {
  // Static, because the returned span only points at the array.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEntreprise"),
      Supprime(u"NumeroMetier"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEntrepriseMetier, TXiRelationEntrepriseMetier)

}  // namespace qv
