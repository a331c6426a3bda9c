/*
 * Lists what happens to a student's sub-item result when a reference is lost: three of them delete
 * the row, while a lost level is cleared and the row kept.
 */
#include "verify/tables/VerificateurDor_RelationEleveSousItem.h"

#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "verify/tables/CorrecteurValeurIndividu.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEleveSousItem_Base::CorrecteursReferences() const {
  // NumeroIndividu takes its own corrector, built for this record type, instead of a standard
  // rule.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroSousItem"),
      Supprime(u"NumeroRelationElevePilier"),
      Efface(u"NumeroNiveauDAcquisition"),
      Propre(u"NumeroIndividu", &CreerCorrecteur<TCorrecteurValeurIndividu<TypeRelationEleveSousItem>>),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEleveSousItem, TXiRelationEleveSousItem)

}  // namespace qv
