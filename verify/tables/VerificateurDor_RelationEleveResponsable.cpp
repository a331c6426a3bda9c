/*
 * Deletes the link of a student to a guardian when either person is lost; a lost kinship is
 * cleared, so the two people stay linked without it.
 */
#include "verify/tables/VerificateurDor_RelationEleveResponsable.h"

#include "school/tables/people/TableDor_RelationEleveResponsable.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEleveResponsable_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroResponsable"),
      Efface(u"NumeroLienParente"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEleveResponsable, TXiRelationEleveResponsable)

}  // namespace qv
