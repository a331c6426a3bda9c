// The correspondence between the timetable's grid and a council session's grid, the weekly
// placements of a timetable course inside a session, the councils that new session dates would
// leave out, the weeks of a session, and whether a course hinders a session or is cancelled by
// one.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiConseilDeClasse;
class TXiCoursGenantSession;
class TXiRelationCoursRessource;
class TXiSessionConseil;
class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesPlaces;

using TPlaceEtDureeDynArray = std::vector<TypePlaceEtDuree>;

class TRequetesSessionsConseil : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesSessionsConseil(TXiSessionConseil* ASessions, TXiConseilDeClasse* AConseils, TXiCours* ACours,
                           TXiCoursGenantSession* ACoursGenants, TXiRelationCoursRessource* ALiens,
                           TParametresGrille* AGrille, TParametresAnnee* AAnnee, TRequetesPlaces* APlaces,
                           TRequetesCoursDeRessource* ACoursDeRessource);

  // A multiple of the grid's places per sequence, not below it.
  bool EstMultipleDeSequence(Cardinal ANombre) const;
  // The session place of grid place g for s session places a sequence, k sequences before.
  Cardinal PlaceSessionDePlaceGrille(Cardinal APlaceGrille, Cardinal APlacesParSequence, Cardinal ANbSequences) const;
  // A place in the timetable's day and a duration (grid places) into the session's day; false
  // (the duration 0 where the range misses the session day) when they do not meet it.
  bool ConvertirEnPlacesDeSession(Cardinal ASession, Cardinal& APlace, Cardinal& ADuree) const;
  // The course's weekly placements inside the session, in date order, in session places.
  TPlaceEtDureeDynArray PlacementsDansSession(Cardinal ASession, const TypePlaceEtDuree& APlacement) const;
  // The councils whose placed course would fall outside the dates: to the first array, but the
  // imposed ones to the second unless ATous; both ascending.
  void ListeConseilsHorsDates(Cardinal ASession, TDateTime ADateDebut, TDateTime ADateFin, TCardinalDynArray& AHors,
                              TCardinalDynArray& AImposesHors, bool ATous) const;
  // The weeks of the session's dates; EExceptionArticleInexistant for a missing session.
  TypeDomaine DomaineDeSession(Cardinal ASession) const;
  // The course shares a participant with a council of the session in one of the session's weeks
  // at a time inside the session's day; the placements are returned whatever the answer.
  bool CoursGeneSession(Cardinal ACours, Cardinal ASession, TPlaceEtDureeDynArray& APlacements) const;
  // The weeks in which the course does not take place, cancelled by the sessions it hinders.
  TypeDomaine DomaineAnnulationCours(Cardinal ACours) const;

  // The course, or one of a parent's children, uses the resource or one associated with it in
  // the weeks.
  bool CoursUtiliseRessource(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours,
                             TypeDomaine ADomaine) const;
  TParametresGrille* Grille() const noexcept { return FGrille; }

 private:
  TXiSessionConseil* FSessions;
  TXiConseilDeClasse* FConseils;
  TXiCours* FCours;
  TXiCoursGenantSession* FCoursGenants;
  TXiRelationCoursRessource* FLiens;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TRequetesPlaces* FPlaces;
  TRequetesCoursDeRessource* FCoursDeRessource;
};

}  // namespace qv
