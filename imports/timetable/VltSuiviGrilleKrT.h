// What a recovery bringing the timetable product's courses does about the week grid: the grid
// kept aside before the product's files are read, the calendar questions it asks (the first
// weekday, the days no longer open), and, once the courses are in, the school life brought to
// the grid the product gave (places per day and their length, open days, a new start time of
// the day for lateness, punishments and their schedules), the free half-days that now hold
// courses opened, and the product's first weekday with the year's dates.
//
// Every change goes through the school services by guarded calls: a refusal leaves that record
// as it was and the walk goes on.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

class TContexteImportKrT;

// The grid as a recovery found it before the product's files were read.
struct TypeGrilleSauveeKrT {
  Integer PlacesParJour = 0;
  Integer MinutesParPlace = 0;
  TypeJoursOuvres JoursOuvres{};
};
// The current base's grid (zeros without one).
TypeGrilleSauveeKrT GrilleCouranteKrT();

// Whether the product gives a first weekday (1 Sunday to 7 Saturday) other than the grid's.
bool PremierJourSemaineDiffereKrT(const TContexteImportKrT& AContexte);
// The question of a differing first weekday, naming the planning product for kind 6.
String QuestionPremierJourSemaineKrT(Byte AGenre);

// The grid's days (their index in the grid) that were open in ASauves and are closed now, in grid
// order.
std::vector<Integer> JoursDevenusNonOuvresKrT(const TypeJoursOuvres& ASauves);
// The question naming those days ("Le lundi, mardi est désormais…" / "…sont désormais…").
String QuestionJoursNonOuvresKrT(const std::vector<Integer>& AJours);

// The lateness, the course exclusions (punishments of the exclusion kind) and the punishment
// schedules moved by AEcart places (the day's first place now starting AEcart places earlier when
// positive): a lateness or an exclusion pushed out of its day is deleted; a schedule's place stays
// between 0 (none) and the places per day plus 1.
void DecalerRetardsEtPunitionsKrT(Integer AEcart);

// The school life moved from a grid of AAnciennesPlacesParJour places of AAncienneMinutesParPlace
// minutes to the current one: student absences, lateness, course exclusions, punishment
// schedules; the infirmary visits kept within the new day.
void ConvertirVieScolaireNouvelleGrille(Integer AAnciennesPlacesParJour, Integer AAncienneMinutesParPlace);
// The student absences, lateness and boarding absences brought to the open days and holidays.
void ConvertirVieScolaireJoursOuvres();

// A free half-day of an open day (its rank among the open days) that now holds courses.
struct TypeDemiJourneeCoursKrT {
  TypeDemiJournee DemiJournee;
  Integer Jour;
  bool operator==(const TypeDemiJourneeCoursKrT&) const = default;
};
// Those half-days in grid order, and the list the message names (a line break, the long day
// name and " matin" or " après midi" each).
std::vector<TypeDemiJourneeCoursKrT> DemiJourneesLibresAvecCoursKrT(String& AListe);
// The message telling that courses now lie on those half-days and that they are open now.
String MessageDemiJourneesKrT(const String& AListe, std::size_t ANombre);

// The follow-up of the grid after the courses of a recovery (nothing of it refuses the run):
// the school life converted when the grid's places per day or their length differ from
// AGrilleSauvee, converted to the open days when AJoursFermes days closed, the free half-days
// that hold courses made open (told first unless the run is automatic), the service volumes
// recomputed, and, when the product gives another first weekday at the same first week, the
// grid's first weekday and the year's dates set and the holidays checked.
void SuivreGrilleApresImportCoursKrT(TContexteImportKrT& AContexte, const TypeGrilleSauveeKrT& AGrilleSauvee,
                                     Integer AJoursFermes, Integer ASemainesEcart);
// The product's first weekday given to the grid, then the year's dates: the product's first date
// when it gives one that differs (its last date kept when the product's first week plus 363 days
// reaches it, else the product's last date, else a year from the first week), else the year's
// own dates set again, forced; the holidays checked against the year.
void AppliquerPremierJourSemaineKrT(const TContexteImportKrT& AContexte);

}  // namespace qv
