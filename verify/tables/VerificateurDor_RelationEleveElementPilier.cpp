/*
 * Deletes a student's result on a pillar element when the student, the element or the parent
 * pillar result is lost; a lost level leaves the result in place, without a level.
 */
#include "verify/tables/VerificateurDor_RelationEleveElementPilier.h"

#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEleveElementPilier_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroElementPilier"),
      Supprime(u"NumeroRelationElevePilier"),
      Efface(u"NumeroNiveauDAcquisition"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEleveElementPilier, TXiRelationEleveElementPilier)

}  // namespace qv
