// The students' exemptions against their courses: whether a student is exempted from a course
// on a date or in a week, and how many of the places of a time window fall in courses he is
// exempted from (with those of the mornings), which the half-day counts of absences take off.
// Nothing is kept between calls; nothing raises: a missing exemption or course counts nothing.
#pragma once

#include <optional>

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TXiCours;
class TXiDispense;
struct TypeDispense;

// The courses whose places the absences and exemptions count: the taught ones, their fathers
// left out.
inline const TypeStatutsCours cStatutsCoursComptes{EnseignementNormal, EnseignementRemplacement,
                                                   EnseignementPermanence};
inline const TypeParentesCours cParentesCoursExclues{CoursPere};

// The exempted places counted in a window: those of the mornings among them.
struct TypeDureeDispense {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
  Cardinal NombrePlaces = 0;
  Cardinal NombrePlacesMatin = 0;
};

class TRequetesDispense : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesDispense(TXiDispense* ADispenses, TXiCours* ACours, TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                    TRequetesCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces);

  // The student follows the course on that day under a subject he is exempted from then.
  bool EstDispenseDuCoursALaDate(Cardinal AEleve, Cardinal ACours, TDateTime ADate) const;
  // The exemption covering the course's occurrence in the week, 0 when none.
  Cardinal GetDispenseDuCoursSemaine(Cardinal AEleve, Cardinal ACours, Integer ASemaine) const;
  bool EstDispenseDuCoursSemaine(Cardinal AEleve, Cardinal ACours, Integer ASemaine) const;
  // The exempted places of all the student's exemptions from ADateDebut to ADateFin (excluded).
  void GetPlacesDispenseesDEleve(Cardinal AEleve, TypeDureeDispense& AResultat, TDateTime ADateDebut,
                                 TDateTime ADateFin) const;
  // The exempted places of one exemption in the window, cut to the exemption's days.
  void CompterPlacesDispensees(Cardinal ADispense, TypeDureeDispense& AResultat, TDateTime ADateDebut,
                               TDateTime ADateFin) const;
  // Adds the places of the course in AResultat's window, when the student follows it under the
  // exemption's subject.
  void CompterPlacesDispenseesDeCours(Cardinal AEleve, Cardinal ACours, const TypeDispense& ADispense,
                                      TypeDureeDispense& AResultat) const;

 private:
  // The subject under which the student follows the course in the week, 0 when he does not.
  Cardinal MatiereDansSemaine(Cardinal AEleve, Cardinal ACours, Integer ASemaine) const;
  // The first of the student's exemptions from the subject (any with 0) covering the day, 0 when
  // none.
  Cardinal DispenseCouvrant(Cardinal AEleve, Cardinal AMatiere, TDateTime ADate) const;
  // The place of a window's bound: the first place of a whole date, else the place of the time.
  std::optional<Integer> PlaceDeBorne(TDateTime ADateHeure) const;
  // The open place of a place of the week: the open places before it in its week.
  Integer PlaceOuvreeDansSemaine(Integer APlaceSemaine) const;

  TXiDispense* FDispenses;
  TXiCours* FCours;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TRequetesCoursDEleve* FCoursDEleve;
  TRequetesPlaces* FPlaces;
};

}  // namespace qv
