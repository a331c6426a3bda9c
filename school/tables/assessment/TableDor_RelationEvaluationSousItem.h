// The links of the evaluations to the sub-items and competences. The record,
// TXiRelationEvaluationSousItem_Base, its references and indexes come from
// TableDor_RelationEvaluationSousItem.schema; here: the lookups by evaluation, the evaluation of
// a link, the sets of links of sub-items and competences, and a class's links on a pillar.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.schema.h"

namespace qv {

class TXiRelationEvaluationSousItem : public TXiRelationEvaluationSousItem_Base {
  QV_CLASSE(TXiRelationEvaluationSousItem)
 public:
  using TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base;

  // The link of these four values; the first of an evaluation and a sub-item, or a competence.
  Cardinal GetNumeroRelation(TypeGenreEvaluation AGenre, Cardinal AEvaluation, Cardinal ASousItem,
                             Cardinal ACompetence) const;
  Cardinal GetNumeroRelationSousItem(TypeGenreEvaluation AGenre, Cardinal AEvaluation, Cardinal ASousItem) const;
  Cardinal GetNumeroRelationCompetence(TypeGenreEvaluation AGenre, Cardinal AEvaluation, Cardinal ACompetence) const;
  // The evaluation's links, by sub-item then competence.
  TCardinalDynArray GetListeRelationsDEvaluation(Cardinal AEvaluation, TypeGenreEvaluation AGenre) const;

  // The link's kind and evaluation: tGE_Evaluation and 0 for a missing link; True when the
  // evaluation is not 0.
  TypeGenreEvaluation GetGenreEvaluationDeRelation(Cardinal ARelation) const;
  Cardinal GetNumeroEvaluationDeRelation(Cardinal ARelation) const;
  bool GetEvaluationDeRelation(Cardinal ARelation, TypeGenreEvaluation& AGenre, Cardinal& AEvaluation) const;
  // The distinct evaluations of the links of that kind, in the order they first come.
  TCardinalDynArray GetListeEvaluationsDeRelations(TypeGenreEvaluation AGenre, const TCardinalDynArray& ARelations) const;

  // The links of that kind of a sub-item or a competence, or of several, ascending, once each.
  TCardinalDynArray GetEnsembleRelationsDeSousItem(TypeGenreEvaluation AGenre, Cardinal ASousItem) const;
  TCardinalDynArray GetEnsembleRelationsDeCompetence(TypeGenreEvaluation AGenre, Cardinal ACompetence) const;
  TCardinalDynArray GetEnsembleRelationsDeSousItems(TypeGenreEvaluation AGenre, const TCardinalDynArray& ASousItems) const;
  TCardinalDynArray GetEnsembleRelationsDeCompetences(TypeGenreEvaluation AGenre,
                                                      const TCardinalDynArray& ACompetences) const;

  // The links of the class's evaluations to the pillar's sub-items at the competence level (sub-item
  // by sub-item, evaluation by evaluation), then to its competences there; none when the class has
  // no evaluation.
  TCardinalDynArray GetListeRelationsDeClasseEtPilier(Cardinal AClasse, Cardinal APilier, Cardinal APalier) const;

 private:
  TCardinalDynArray EnsembleDeGenre(TypeGenreEvaluation AGenre, const TCardinalDynArray& ARelations) const;
};

}  // namespace qv
