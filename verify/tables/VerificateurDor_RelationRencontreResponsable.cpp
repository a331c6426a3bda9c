/*
 * Makes each row of TXiRelationRencontreResponsable depend on both its references, NumeroRencontre
 * and NumeroResponsable, through deleting correctors held in a static array that the returned span
 * points into.
 */
#include "verify/tables/VerificateurDor_RelationRencontreResponsable.h"

#include "school/tables/life/TableDor_RelationRencontreResponsable.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationRencontreResponsable_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRencontre"),
      Supprime(u"NumeroResponsable"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationRencontreResponsable, TXiRelationRencontreResponsable)

}  // namespace qv
