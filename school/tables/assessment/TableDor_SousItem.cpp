/*
 * Finds sub-items by code, by competence and by pillar. The competence list, ordered by place,
 * serves both the last place and the pillar's list.
 */
#include "school/tables/assessment/TableDor_SousItem.h"

#include "school/tables/assessment/TableDor_Competence.h"

namespace qv {

TypeModeIndexation TXiSousItem::ModeIndexationCode(const TypeSousItem& ASousItem) const {
  return ASousItem.Code.empty() ? modeNonIndexe : modeUnique;
}

Cardinal TXiSousItem::GetNumeroSousItemDeCode(const String& ACode) const {
  TypeSousItem LCle{};
  LCle.Code = ACode;
  // Empty codes are not in the index, hence the filtered search.
  return NumeroDeCleFiltree(FIndexCode, LCle);
}

Integer TXiSousItem::GetDernierOrdreSousItem(Cardinal ACompetence) const {
  const TCardinalDynArray L = GetListeSousItemsDeCompetence(ACompetence);
  // The list runs by place, so its last entry holds the highest one.
  return L.empty() ? 0 : Lire(L.back()).Ordre;
}

TCardinalDynArray TXiSousItem::GetListeSousItemsDePilier(Cardinal APilier, Cardinal APalier) const {
  TCardinalDynArray L;
  // The result is not sorted by number: competences 4 then 2, with sub-items 9, 7 and 8, give 9,
  // 7, 8.
  for (const Cardinal Competence : FCompetences->GetListeCompetencesDePilier(APilier, APalier))
    for (const Cardinal N : GetListeSousItemsDeCompetence(Competence)) L.push_back(N);
  return L;
}

}  // namespace qv
