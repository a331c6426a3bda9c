// Which teachers give a course of the current school base, which courses its current teacher
// gives, and the occurrences of those courses week by week between two annual places. The cursors
// moved are put back, also when a callback raises; each callback runs with the course (and, for
// the occurrences, its teacher link) made current.
#pragma once

#include <functional>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/parameters/Type_ModeNomEtPrenom.h"

namespace qv {

// The teachers of the course; empty for a missing course.
void ProfesseursDuCours(Cardinal ANumeroCours, TypeEnsembleCardinal& AProfesseurs);
// False for teacher 0; for course 0 or a missing course.
bool ProfesseurEnseigneDansCoursCourant(Cardinal ANumeroProfesseur);
bool ProfesseurEnseigneDansCours(Cardinal ANumeroProfesseur, Cardinal ANumeroCours);

// The current course's teachers, by ascending number, each in the format AFormat, joined by
// ASeparateur, trimmed; empty without a current course or teacher.
String StrProfesseursDuCoursCourant(TypeModeNomEtPrenom AFormat, const String& ASeparateur);

using TRappelCours = std::function<bool(void* AData)>;
// Each course of the current teacher, by subject then place, until the callback answers true
// (then true).
bool ParcourirCoursDuProfesseurCourant(const TRappelCours& ARappel, void* AData);

// What the occurrences' callback receives with AAvecSemaine: the week and the caller's data.
struct TypeSemaineEtDonnee {
  Integer Semaine;
  void* Data;
};
// Each occurrence of the current teacher's courses in a week from that of APlaceDebut to that of
// APlaceFin (weeks 1 to 55) that meets the span's open places: the course in the week's domain, on
// a worked place of a half-day not marked free, and available unless AAvecCoursIndisponibles. The
// callback gets AData, or a TypeSemaineEtDonnee with AAvecSemaine; the walk stops at its first
// true (then true).
bool ParcourirCoursDuProfesseurCourantEntrePlaces(const TRappelCours& ARappel, Cardinal APlaceDebut, Cardinal APlaceFin,
                                                  bool AAvecCoursIndisponibles, bool AAvecSemaine, void* AData);

}  // namespace qv
