/*
 * Looks up the links between evaluations and what they assess, either a sub-item or a competence,
 * with 0 in the field that does not apply. Searches by evaluation go through one key builder and
 * differ by the index and the number of fields matched. The set lookups gather links from the
 * lists by sub-item or competence, then pass through one filter that keeps a single kind of
 * evaluation and sorts. The lookup by class crosses the class's evaluations with the pillar's
 * sub-items and competences.
 */
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"

#include <algorithm>

#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_SousItem.h"

namespace qv {

namespace {

// Fields not named here stay at zero. Callers pass 0 for a value that is either absent from the
// link or not part of their search.
TypeRelationEvaluationSousItem Cle(TypeGenreEvaluation AGenre, Cardinal AEvaluation, Cardinal ASousItem,
                                   Cardinal ACompetence) {
  TypeRelationEvaluationSousItem L{};
  L.GenreEvaluation = AGenre;
  L.NumeroEvaluation = AEvaluation;
  L.NumeroSousItem = ASousItem;
  L.NumeroCompetence = ACompetence;
  return L;
}

// Sorting brings equal numbers together, which std::unique needs: 9, 2, 9 becomes 2, 9, 9, then 2,
// 9.
void Ordonner(TCardinalDynArray& AEnsemble) {
  std::sort(AEnsemble.begin(), AEnsemble.end());
  AEnsemble.erase(std::unique(AEnsemble.begin(), AEnsemble.end()), AEnsemble.end());
}

}  // namespace

// All four values count here, zeros included: a search with competence 0 finds only a link that
// holds no competence.
Cardinal TXiRelationEvaluationSousItem::GetNumeroRelation(TypeGenreEvaluation AGenre, Cardinal AEvaluation,
                                                          Cardinal ASousItem, Cardinal ACompetence) const {
  return NumeroDeCle(FIndexRelation, Cle(AGenre, AEvaluation, ASousItem, ACompetence));
}

// The competence is not known to the caller, so this goes through the index on evaluation and
// sub-item instead of the four-field one.
Cardinal TXiRelationEvaluationSousItem::GetNumeroRelationSousItem(TypeGenreEvaluation AGenre, Cardinal AEvaluation,
                                                                  Cardinal ASousItem) const {
  return NumeroDeCle(FIndexEvaluationSousItem, Cle(AGenre, AEvaluation, ASousItem, 0));
}

Cardinal TXiRelationEvaluationSousItem::GetNumeroRelationCompetence(TypeGenreEvaluation AGenre, Cardinal AEvaluation,
                                                                    Cardinal ACompetence) const {
  return NumeroDeCle(FIndexEvaluationCompetence, Cle(AGenre, AEvaluation, 0, ACompetence));
}

TCardinalDynArray TXiRelationEvaluationSousItem::GetListeRelationsDEvaluation(Cardinal AEvaluation,
                                                                              TypeGenreEvaluation AGenre) const {
  // Matching stops after 2 fields, the kind and the evaluation, so the two zeros do not restrict
  // the links returned.
  return ListeNumerosDeCle(FIndexRelation, Cle(AGenre, AEvaluation, 0, 0), 2);
}

TypeGenreEvaluation TXiRelationEvaluationSousItem::GetGenreEvaluationDeRelation(Cardinal ARelation) const {
  // G and E need no starting value, because the call below sets both outputs even when the link is
  // missing.
  TypeGenreEvaluation G;
  Cardinal E;
  GetEvaluationDeRelation(ARelation, G, E);
  return G;
}

Cardinal TXiRelationEvaluationSousItem::GetNumeroEvaluationDeRelation(Cardinal ARelation) const {
  TypeGenreEvaluation G;
  Cardinal E;
  GetEvaluationDeRelation(ARelation, G, E);
  return E;
}

bool TXiRelationEvaluationSousItem::GetEvaluationDeRelation(Cardinal ARelation, TypeGenreEvaluation& AGenre,
                                                            Cardinal& AEvaluation) const {
  // Link 0 stands for no link and is not looked up. The result is also False for an existing link
  // whose evaluation is 0, so False alone does not prove the link is missing.
  const auto* A = ARelation ? GetArticle(ARelation, gaNil) : nullptr;
  AGenre = A ? A->FContenu.GenreEvaluation : tGE_Evaluation;
  AEvaluation = A ? A->FContenu.NumeroEvaluation : 0;
  return AEvaluation != 0;
}

// Missing links and links of another kind are skipped. The linear search keeps the order of
// arrival, which sorting would lose: links to evaluations 8, 3, 8 give 8, 3.
TCardinalDynArray TXiRelationEvaluationSousItem::GetListeEvaluationsDeRelations(TypeGenreEvaluation AGenre,
                                                                                const TCardinalDynArray& ARelations) const {
  TCardinalDynArray R;
  for (const Cardinal N : ARelations) {
    const auto* A = N ? GetArticle(N, gaNil) : nullptr;
    if (!A || A->FContenu.GenreEvaluation != AGenre) continue;
    if (std::find(R.begin(), R.end(), A->FContenu.NumeroEvaluation) == R.end()) R.push_back(A->FContenu.NumeroEvaluation);
  }
  return R;
}

// Every number passed in must be an existing link, since the article is read at once; the callers
// take them from this table's own lists. Input may hold duplicates and come in any order.
TCardinalDynArray TXiRelationEvaluationSousItem::EnsembleDeGenre(TypeGenreEvaluation AGenre,
                                                                 const TCardinalDynArray& ARelations) const {
  TCardinalDynArray R;
  for (const Cardinal N : ARelations)
    if (GetArticle(N, gaNil)->FContenu.GenreEvaluation == AGenre) R.push_back(N);
  Ordonner(R);
  return R;
}

TCardinalDynArray TXiRelationEvaluationSousItem::GetEnsembleRelationsDeSousItem(TypeGenreEvaluation AGenre,
                                                                                Cardinal ASousItem) const {
  return EnsembleDeGenre(AGenre, GetListeRelationsDeSousItem(ASousItem));
}

TCardinalDynArray TXiRelationEvaluationSousItem::GetEnsembleRelationsDeCompetence(TypeGenreEvaluation AGenre,
                                                                                  Cardinal ACompetence) const {
  return EnsembleDeGenre(AGenre, GetListeRelationsDeCompetence(ACompetence));
}

TCardinalDynArray TXiRelationEvaluationSousItem::GetEnsembleRelationsDeSousItems(TypeGenreEvaluation AGenre,
                                                                                 const TCardinalDynArray& ASousItems) const {
  // Lists are joined as they come, and a sub-item given twice brings its links twice; the final
  // filter removes the repeats.
  TCardinalDynArray R;
  for (const Cardinal S : ASousItems) {
    const TCardinalDynArray L = GetListeRelationsDeSousItem(S);
    R.insert(R.end(), L.begin(), L.end());
  }
  return EnsembleDeGenre(AGenre, R);
}

TCardinalDynArray TXiRelationEvaluationSousItem::GetEnsembleRelationsDeCompetences(
    TypeGenreEvaluation AGenre, const TCardinalDynArray& ACompetences) const {
  TCardinalDynArray R;
  for (const Cardinal C : ACompetences) {
    const TCardinalDynArray L = GetListeRelationsDeCompetence(C);
    R.insert(R.end(), L.begin(), L.end());
  }
  return EnsembleDeGenre(AGenre, R);
}

TCardinalDynArray TXiRelationEvaluationSousItem::GetListeRelationsDeClasseEtPilier(Cardinal AClasse, Cardinal APilier,
                                                                                   Cardinal APalier) const {
  TCardinalDynArray R;
  const TCardinalDynArray LEvaluations = FEvaluations->GetListeEvaluationsDeClasse(AClasse);
  if (LEvaluations.empty()) return R;
  // Each pair costs one exact search with competence 0, so a link that holds both a sub-item and a
  // competence is not returned. With 2 evaluations and 5 sub-items, 10 searches are made.
  for (const Cardinal S : FSousItems->GetListeSousItemsDePilier(APilier, APalier))
    for (const Cardinal E : LEvaluations)
      if (const Cardinal N = GetNumeroRelation(tGE_Evaluation, E, S, 0)) R.push_back(N);
  // Here the sub-item is 0 instead, so a link found in this pass differs from those of the first,
  // whose sub-item is the one searched.
  for (const Cardinal C : FCompetences->GetListeCompetencesDePilier(APilier, APalier))
    for (const Cardinal E : LEvaluations)
      if (const Cardinal N = GetNumeroRelation(tGE_Evaluation, E, 0, C)) R.push_back(N);
  return R;
}

}  // namespace qv
