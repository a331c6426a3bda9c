// What lies under one resource absence: its successive half-days, and the courses that the absent
// resource (with, as asked, its class or its groups and parts) should have attended during it,
// cut into the runs of places the absence really covers. A TInfosAbsences is short-lived, built
// on the school base and an absence number, owned and freed by its caller; it reads the tables
// and changes none. Weeks run from 1 to 52.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"
#include "school/tables/life/Requetes_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

class TBaseXiDor;

// One run of places of one course under the absence: its first week place, its length, its week
// and the absent resources whose absence puts the course under it.
class TInfosCoursSurAbsence {
 public:
  TInfosCoursSurAbsence(Cardinal APlace, Cardinal ADuree, Integer ASemaine)
      : FPlace(APlace), FDuree(ADuree), FSemaine(ASemaine) {}
  void AjouterRessource(const TypeGenreRessourceEtNumero& ARessource) { FRessources.Ajouter(ARessource); }

  Cardinal FPlace;
  Cardinal FDuree;
  Integer FSemaine;
  TypeEnsembleGenreRessourceEtNumero FRessources;
};

// The step of a walk over the runs: the run (a copy), the absence and the run's course; true
// stops the walk. A plain function or an object's method alike, its parameter captured.
using TypeProcedureParcoursCoursAbsence =
    std::function<bool(const TInfosCoursSurAbsence& ARun, Cardinal ANumeroAbsence, Cardinal ANumeroCours)>;

// The statuses of the courses an absence is walked over: normal, substitution, cancelled and
// study-period teaching.
TypeStatutsCours StatutsCoursSousAbsence();

class TInfosAbsences {
 public:
  // The base is not owned.
  TInfosAbsences(TBaseXiDor* ABaseXiDor, Cardinal ANumeroAbsence, bool APrendreEnComptePrioriteAbsences,
                 TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence);

  // The half-day walk: the absence's first half-day (always true), then each next one (false
  // once past the absence's end). A missing absence raises EExceptionArticleInexistant.
  bool PremiereDemiJournee(Cardinal& APlaceDebut, Cardinal& APlaceFin, TypeDemiJournee& ADemiJournee);
  bool DemiJourneeSuivante(Cardinal& APlaceDebut, Cardinal& APlaceFin, TypeDemiJournee& ADemiJournee);

  // Each run of a course whose status is in AStatutsDuCours, in increasing course number, ending
  // at or after APlaceMin and starting at or before APLaceMax (absolute places; 0: no bound);
  // true when a step asked to stop.
  bool ParcourirCours(const TypeProcedureParcoursCoursAbsence& AFaireCeQuIlFaut, const TypeStatutsCours& AStatutsDuCours,
                      Cardinal APlaceMin, Cardinal APLaceMax);
  // The first course under the absence at that place that is not a parent course, else the last
  // parent course met, else 0.
  Cardinal GetCoursSousAbsencePourPlaceEtSemaine(Cardinal APlace, Integer ASemaine, const TypeStatutsCours& AStatutsDuCours);
  // Leaves ARemplacants unchanged.
  void RemplirRemplacantsAbsencePourPlaceEtSemaine(TCardinalDynArray& ARemplacants, Cardinal APlace, Integer ASemaine);
  // -1 when the normal course under the absence there is replaced by study periods, -4 when its
  // substitutes are marked, 0 otherwise.
  Integer GetRemplacantAbsencePourPlaceEtSemaine(Cardinal APlace, Integer ASemaine);
  static Integer GetRemplacantAbsencePourPlaceEtSemaine(TBaseXiDor* ABaseXiDor, Cardinal ANumeroAbsence, Cardinal APlace,
                                                        Integer ASemaine);
  static Integer GetRemplacantCoursPourPlaceEtSemaine(TBaseXiDor* ABaseXiDor, Cardinal ANumeroCours, Cardinal APlace,
                                                      Integer ASemaine);

  // The runs found, by course (built on the first walk).
  const std::map<Cardinal, std::vector<TInfosCoursSurAbsence>>& Cours();

 private:
  void FinDemiJournee(Cardinal APlace, Cardinal APlaceFinAbsence, Cardinal& AFin, TypeDemiJournee& ADemiJournee) const;
  Cardinal PlaceApres(Cardinal APlace) const;
  void ConstruireCours();
  void AjouterRun(Cardinal ACours, Cardinal APlace, Cardinal ADuree, Integer ASemaine,
                  const TypeGenreRessourceEtNumero& ARessource, bool AFusionner);

  TBaseXiDor* FBaseXiDor;
  Cardinal FNumeroAbsence;
  Cardinal FPlaceCouranteSurParcourirDemiJournee = 0;
  bool FPrendreEnComptePrioriteAbsences;
  TypeOptionsParcoursAbsenceRessource FOptionsCoursSurAbsence;
  bool FCoursConstruits = false;
  std::map<Cardinal, std::vector<TInfosCoursSurAbsence>> FInfosCoursNumeroSurAbsence;
};

}  // namespace qv
