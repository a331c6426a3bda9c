/*
 * Supplies the correctors for links between a placement and a teacher: losing either deletes the
 * link row, while the other end's own record is not named here.
 */
#include "verify/tables/VerificateurDor_RelationStageProfesseur.h"

#include "school/tables/life/TableDor_RelationStageProfesseur.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationStageProfesseur_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroStage"),
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationStageProfesseur, TXiRelationStageProfesseur)

}  // namespace qv
