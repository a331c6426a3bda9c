/*
 * Ties a pupil's link to a piece of homework to both references: if the pupil or the homework is
 * gone, the row is deleted.
 */
#include "verify/tables/VerificateurDor_RelationTravailAFaireEleve.h"

#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationTravailAFaireEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroTravailAFaire"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationTravailAFaireEleve, TXiRelationTravailAFaireEleve)

}  // namespace qv
