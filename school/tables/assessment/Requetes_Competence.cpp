/*
 * Answers questions on competences by joining the framework's tables, the classes' relations and
 * the evaluations' links and results. Lists are returned by value and nothing is stored between
 * calls. A source pointer may be null: the methods test those they use and then give an empty or
 * reduced answer. The two class methods on historical results share one path: the class's students
 * first, then the historical links of the pillar, then the students who have a result on each
 * link.
 */
#include "school/tables/assessment/Requetes_Competence.h"

#include "core/base/EnsembleCardinal.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

namespace {
// Turns a list into a set, so that the students of a link can be matched with those of a class.
TypeEnsembleCardinal Ensemble(const TCardinalDynArray& ANumeros) {
  TypeEnsembleCardinal E;
  E.AjouterTableau(ANumeros);
  return E;
}
}  // namespace

TCardinalDynArray TRequetesCompetence::GetListeRelationsPalierPilierDeNiveau(Cardinal ANiveau) const {
  if (ANiveau == 0 || !F.Niveaux || !F.PaliersPiliers) return {};
  if (F.Niveaux->EstNiveauCollege(ANiveau)) return F.PaliersPiliers->GetEnsembleRelationsPiliersP3();
  if (F.Niveaux->EstNiveauLycee(ANiveau)) return F.PaliersPiliers->GetEnsembleRelationsP4P5();
  // A level that is neither of the two kinds gets an empty list, the same answer as level 0 or a
  // missing table.
  return {};
}

TCardinalDynArray TRequetesCompetence::GetEnsembleRelationsPalierPilierDeClasse(Cardinal AClasse) const {
  TypeEnsembleCardinal R;
  if (AClasse == 0 || !F.RelationsClasses || !F.PaliersPiliers) return {};
  for (const Cardinal N : F.RelationsClasses->GetListeRelationsDeClasse(AClasse)) {
    const TypeRelationClassePilierDeCompetence& C = F.RelationsClasses->Lire(N);
    // A class relation and a framework relation are numbered in different tables; the tier and
    // pillar pair leads from one to the other. A pair unknown to the framework gives 0 and is
    // dropped.
    if (const Cardinal P = F.PaliersPiliers->GetNumeroRelation(C.NumeroPalier, C.NumeroPilierDeCompetence))
      R.Ajouter(P);
  }
  return R.GetTableau();
}

TCardinalDynArray TRequetesCompetence::GetListeRelationsClassePilierDeGroupe(Cardinal AGroupe, Cardinal APilier) const {
  TCardinalDynArray R;
  if (!F.Groupes || !F.RelationsClasses) return R;
  // A group may draw on several classes of the school year, so the relations of each are joined
  // end to end, class after class.
  for (const Cardinal K : F.Groupes->ListeSurAnneeScolaire(AGroupe).GetTableau()) {
    const TCardinalDynArray DeLaClasse = F.RelationsClasses->GetListeRelationsDeClassePilier(K, APilier);
    R.insert(R.end(), DeLaClasse.begin(), DeLaClasse.end());
  }
  return R;
}

bool TRequetesCompetence::ExisteRelationClassePilierDeGroupe(Cardinal AGroupe, Cardinal APilier) const {
  return !GetListeRelationsClassePilierDeGroupe(AGroupe, APilier).empty();
}

TCardinalDynArray TRequetesCompetence::GetListeEvaluationsSansRelation(TypeGenreEvaluation AGenre,
                                                                       const TCardinalDynArray& AEvaluations) const {
  TCardinalDynArray R;
  // Without the link table no link can be found, so all the evaluations come back, not an empty
  // list.
  if (!F.RelationsEvaluation) return AEvaluations;
  for (const Cardinal E : AEvaluations)
    if (F.RelationsEvaluation->GetListeRelationsDEvaluation(E, AGenre).empty()) R.push_back(E);
  return R;
}

TCardinalDynArray TRequetesCompetence::GetListeElevesDeClassePourPilier(Cardinal AClasse, Cardinal APilier,
                                                                        Cardinal APalier) const {
  // All or nothing: a class without a relation to this pillar and tier yields no student. The two
  // class methods on historical results rely on this gate and return nothing for such a class.
  if (!F.RelationsClasses || !F.Eleves || F.RelationsClasses->GetNumeroRelation(AClasse, APilier, APalier) == 0)
    return {};
  return F.Eleves->GetListeElevesDeLaClassePourLAnnee(AClasse);
}

// Goes from the link to the students with a result on it, then to their classes. Any kind of
// evaluation other than the historical one gives an empty list.
TCardinalDynArray TRequetesCompetence::GetEnsembleClassesDeRelationHistorique(Cardinal ARelation, Cardinal APilier,
                                                                              Cardinal APalier) const {
  TypeEnsembleCardinal R;
  if (ARelation == 0 || !F.RelationsEvaluation || !F.ResultatsEvaluation || !F.Eleves || !F.RelationsClasses ||
      F.RelationsEvaluation->GetGenreEvaluationDeRelation(ARelation) != tGE_EvaluationHistorique)
    return {};
  for (const Cardinal E : F.ResultatsEvaluation->GetEnsembleElevesDeRelation(ARelation)) {
    const Cardinal K = F.Eleves->GetClasseDeLEleve(E);
    // A student without a class gives 0 and is skipped, and a class counts only if it is itself
    // related to the pillar and tier.
    if (K != 0 && F.RelationsClasses->GetNumeroRelation(K, APilier, APalier) != 0) R.Ajouter(K);
  }
  return R.GetTableau();
}

// Joins the links made through sub-items with those made through competences; if one of the two
// tables is missing, the other half is still returned. Nothing here removes a link found both
// ways, so callers gather their results in a set.
TCardinalDynArray TRequetesCompetence::RelationsHistoriquesDePilier(Cardinal APilier, Cardinal APalier) const {
  TCardinalDynArray L;
  if (!F.RelationsEvaluation) return L;
  if (F.SousItems)
    L = F.RelationsEvaluation->GetEnsembleRelationsDeSousItems(
        tGE_EvaluationHistorique, F.SousItems->GetListeSousItemsDePilier(APilier, APalier));
  if (F.Competences) {
    const TCardinalDynArray C = F.RelationsEvaluation->GetEnsembleRelationsDeCompetences(
        tGE_EvaluationHistorique, F.Competences->GetListeCompetencesDePilier(APilier, APalier));
    L.insert(L.end(), C.begin(), C.end());
  }
  return L;
}

// Returns the numbers of result rows, one lookup for each link and student, where the next method
// returns the links themselves.
TCardinalDynArray TRequetesCompetence::GetEnsembleResultatsHistoriquesDeClasse(Cardinal AClasse, Cardinal APilier,
                                                                               Cardinal APalier) const {
  const TypeEnsembleCardinal Eleves = Ensemble(GetListeElevesDeClassePourPilier(AClasse, APilier, APalier));
  TypeEnsembleCardinal R;
  if (Eleves.Count() == 0 || !F.ResultatsEvaluation) return {};
  for (const Cardinal L : RelationsHistoriquesDePilier(APilier, APalier)) {
    TypeEnsembleCardinal SurLeLien = Ensemble(F.ResultatsEvaluation->GetEnsembleElevesDeRelation(L));
    // A link may carry results of students from other classes; only this class's students go on to
    // the row lookup.
    SurLeLien.Intersecter(Eleves);
    for (const Cardinal E : SurLeLien.GetTableau())
      if (const Cardinal N = F.ResultatsEvaluation->GetNumeroRelationEleve(L, E)) R.Ajouter(N);
  }
  return R.GetTableau();
}

TCardinalDynArray TRequetesCompetence::GetEnsembleRelationsHistoriquesDeClasse(Cardinal AClasse, Cardinal APilier,
                                                                               Cardinal APalier) const {
  const TypeEnsembleCardinal Eleves = Ensemble(GetListeElevesDeClassePourPilier(AClasse, APilier, APalier));
  TypeEnsembleCardinal R;
  if (Eleves.Count() == 0 || !F.ResultatsEvaluation) return {};
  // One student of the class with a result on the link is enough to keep it, so no row lookup is
  // needed.
  for (const Cardinal L : RelationsHistoriquesDePilier(APilier, APalier))
    if (Eleves.ContientUnDe(Ensemble(F.ResultatsEvaluation->GetEnsembleElevesDeRelation(L)))) R.Ajouter(L);
  return R.GetTableau();
}

// The school base's competence queries: the tables of the framework, the classes' relations, the
// links and results of the evaluations, the student and group queries.
template <>
TRequetesCompetence* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCompetence>() {
  // S only gathers pointers obtained from the base; the query object uses these tables and queries
  // without creating any of them.
  TRequetesCompetence::TSources S;
  S.Niveaux = Table<TXiNiveau>();
  S.PaliersPiliers = Table<TXiRelationPalierPilierDeCompetence>();
  S.Competences = Table<TXiCompetence>();
  S.SousItems = Table<TXiSousItem>();
  S.Eleves = Requetes<TRequetesEleveVlt>();
  S.Groupes = Requetes<TRequetesGroupeVlt>();
  S.RelationsClasses = Table<TXiRelationClassePilierDeCompetence>();
  S.RelationsEvaluation = Table<TXiRelationEvaluationSousItem>();
  S.ResultatsEvaluation = Table<TXiRelationEvaluationEleve>();
  return EnregistrerRequetes(std::make_unique<TRequetesCompetence>(S));
}

}  // namespace qv
