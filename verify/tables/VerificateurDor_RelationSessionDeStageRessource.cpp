/*
 * Ties each link between a placement session and a resource to both ends: a dangling session or
 * resource number deletes the link, since neither number is cleared or replaced.
 */
#include "verify/tables/VerificateurDor_RelationSessionDeStageRessource.h"

#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationSessionDeStageRessource_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSessionDeStage"),
      Supprime(u"NumeroRessource"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource)

}  // namespace qv
