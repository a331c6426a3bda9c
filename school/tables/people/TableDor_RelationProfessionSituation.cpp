/*
 * Finds the permitted pairs of profession and situation from either side. Two indexes hold the
 * same two fields in opposite orders, because a key filled only in part selects by its leading
 * field.
 */
#include "school/tables/people/TableDor_RelationProfessionSituation.h"

#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

Cardinal TXiRelationProfessionSituation::GetNumeroRelation(Cardinal ANumeroProfession, Cardinal ANumeroSituation) const {
  // Both fields are set, so at most one article can answer.
  return ChercherParCle(*this, FIndexProfessionSituation, [&](TypeRelationProfessionSituation& L) {
    L.NumeroProfession = ANumeroProfession;
    L.NumeroSituation = ANumeroSituation;
  });
}

TCardinalDynArray TXiRelationProfessionSituation::GetListeNumerosDeProfession(Cardinal ANumeroProfession) const {
  return NumerosParCle(*this, FIndexProfessionSituation,
                       [&](TypeRelationProfessionSituation& L) { L.NumeroProfession = ANumeroProfession; });
}

TCardinalDynArray TXiRelationProfessionSituation::GetListeNumerosDeSituation(Cardinal ANumeroSituation) const {
  // This index puts the situation first, so the articles come by profession within it.
  return NumerosParCle(*this, FIndexSituationProfession,
                       [&](TypeRelationProfessionSituation& L) { L.NumeroSituation = ANumeroSituation; });
}

}  // namespace qv
