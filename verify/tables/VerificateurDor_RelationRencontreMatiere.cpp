/*
 * Mixes two outcomes for lost references: a missing NumeroRencontre or NumeroMatiere deletes the
 * row, while a missing NumeroMatiereUtilisateur is merely cleared and the row stays.
 */
#include "verify/tables/VerificateurDor_RelationRencontreMatiere.h"

#include "school/tables/life/TableDor_RelationRencontreMatiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationRencontreMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRencontre"),
      Supprime(u"NumeroMatiere"),
      Efface(u"NumeroMatiereUtilisateur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationRencontreMatiere, TXiRelationRencontreMatiere)

}  // namespace qv
