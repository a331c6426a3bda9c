// The competence queries over levels, classes, groups and past-year evaluations: the stage-pillar
// relations a level or a class takes, a group's class-pillar relations, the evaluations without
// links, a class's students for a pillar, and the past-year results and links of a class's
// students. They never write.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesEleveVlt;
class TRequetesGroupe;
class TXiCompetence;
class TXiNiveau;
class TXiRelationClassePilierDeCompetence;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationPalierPilierDeCompetence;
class TXiSousItem;

class TRequetesCompetence : public TRequetesXi {
 public:
  // What the queries read; none of it is owned.
  struct TSources {
    TXiNiveau* Niveaux = nullptr;
    TXiRelationPalierPilierDeCompetence* PaliersPiliers = nullptr;
    TXiCompetence* Competences = nullptr;
    TXiSousItem* SousItems = nullptr;
    TRequetesEleveVlt* Eleves = nullptr;
    TRequetesGroupe* Groupes = nullptr;
    TXiRelationClassePilierDeCompetence* RelationsClasses = nullptr;
    TXiRelationEvaluationSousItem* RelationsEvaluation = nullptr;
    TXiRelationEvaluationEleve* ResultatsEvaluation = nullptr;
  };
  explicit TRequetesCompetence(const TSources& ASources) : F(ASources) {}

  // The stage-pillar relations of a built-in college level ("P3" with the pillars of the common
  // base), or of a built-in high-school level (("P4", "INFCOM"), ("P4", "LVE-A2"), ("P5",
  // "LVE-A2")), those that exist, ascending; none for any other level.
  TCardinalDynArray GetListeRelationsPalierPilierDeNiveau(Cardinal ANiveau) const;
  // The stage-pillar relations of the class's class-pillar relations, ascending, once each.
  TCardinalDynArray GetEnsembleRelationsPalierPilierDeClasse(Cardinal AClasse) const;
  // The class-pillar relations for the pillar of the classes of the group's students over the
  // year, class by class ascending, each class's by level.
  TCardinalDynArray GetListeRelationsClassePilierDeGroupe(Cardinal AGroupe, Cardinal APilier) const;
  bool ExisteRelationClassePilierDeGroupe(Cardinal AGroupe, Cardinal APilier) const;
  // The evaluations of AEvaluations, in their order and with their repeats, that have no link of
  // that kind.
  TCardinalDynArray GetListeEvaluationsSansRelation(TypeGenreEvaluation AGenre, const TCardinalDynArray& AEvaluations) const;
  // The students of the class over the year, ascending, when the class has the pillar at the
  // stage; none otherwise.
  TCardinalDynArray GetListeElevesDeClassePourPilier(Cardinal AClasse, Cardinal APilier, Cardinal APalier) const;
  // The classes over the year of the students who have a result on a past-year link, those that
  // have the pillar at the stage, ascending; none for a link of the year.
  TCardinalDynArray GetEnsembleClassesDeRelationHistorique(Cardinal ARelation, Cardinal APilier, Cardinal APalier) const;
  // The results, and the links, of the class's students (GetListeElevesDeClassePourPilier) on the
  // past-year links to the pillar's sub-items and competences at the stage, ascending.
  TCardinalDynArray GetEnsembleResultatsHistoriquesDeClasse(Cardinal AClasse, Cardinal APilier, Cardinal APalier) const;
  TCardinalDynArray GetEnsembleRelationsHistoriquesDeClasse(Cardinal AClasse, Cardinal APilier, Cardinal APalier) const;

 private:
  // The past-year links to the pillar's sub-items at the stage, then to its competences there (a
  // link of both twice).
  TCardinalDynArray RelationsHistoriquesDePilier(Cardinal APilier, Cardinal APalier) const;

  TSources F;
};

}  // namespace qv
