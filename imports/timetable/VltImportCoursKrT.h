// The timetable product's courses brought into the base: one base course per product course and
// per class or group, with its teachers, rooms, weeks and status, an existing base course of the
// same subject, place, length, fortnight, rooms, status and teachers reused (its weeks joined);
// the teaching services the courses imply; the checks of the product's calendar against the
// base; and the shift of a place when the day's first place moves.
//
// Every change goes through the school services by guarded calls: a course whose creation is
// refused stays unlinked and the run goes on. The progress advances once per product course and
// an interruption asked between two courses fails the run.
#pragma once

#include <functional>
#include <set>

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/teaching/TableDor_Cours.enregistrement.h"

namespace qv {

class TContexteImportKrT;
struct TypeGrilleSauveeKrT;

// The course creation: answers the failure flag.
bool CreerCoursKrT(TContexteImportKrT& AContexte);

// A product course as the creation would bring it to one class or group: its base subject,
// teachers (the teacher and the co-teachers), rooms text, fortnight, weeks and status.
struct TypeCoursKrTDeRessource {
  Cardinal NumeroCoursKrT = 0;
  TypeGenreRessource Genre = TypeGenreRessource::Classe;
  Cardinal Ressource = 0;
  Cardinal Matiere = 0;
  std::set<Cardinal> Professeurs;
  String Salles;
  TypeGenrePeriode Periode{};
  TypeDomaine Domaine;
  TypeStatutCours Statut{};
};
// The product courses walked exactly as the creation walks them (the same courses skipped, the
// same co-teachers), each class or group given to ATrouver; nothing is created.
void ParcourirCoursKrT(TContexteImportKrT& AContexte, const std::function<void(const TypeCoursKrTDeRessource&)>& ATrouver);
// The course recovery: the calendar checks (an automatic run refuses with its alert, another asks
// or, past 51 weeks, refuses with its message), the correspondences of subjects, teachers,
// classes and groups (an automatic run refuses when one stays unpaired, another shows the
// screen, cancelled by a run without choices), the main teachers, then the hour labels completed,
// the course creation, the school-life records shifted when the day's first place now starts at
// another time than the hour labels the run kept aside (an automatic run refuses a first label
// that differs from them), and the grid's follow-up (VltSuiviGrilleKrT.h). AGrilleSauvee: the grid
// before the run. Answers the failure flag.
bool RecupererCoursKrT(TContexteImportKrT& AContexte, const TypeGrilleSauveeKrT& AGrilleSauvee);

// Drops from the product's tables every course of a teacher standing for more than 100 people:
// for each such teacher link, the course's first class, group or class-part link, the course and
// the teacher link.
void SupprimerCoursProfesseursMultiplesKrT(TContexteImportKrT& AContexte);

// The weeks between the product's first week and the base's first Monday (0 when the product
// gives no date).
Integer SemainesEcartCalendrierKrT(const TContexteImportKrT& AContexte);
// Whether the calendar checks refuse the course import, asking nothing: 52 weeks or more always;
// for an automatic run also any gap, a differing first weekday, or places per day other than
// APlacesParJourSauvees.
bool ImportCoursRefuseParCalendrierKrT(const TContexteImportKrT& AContexte, Integer APlacesParJourSauvees);

// A place p of a grid of APlacesParJour places a day shifted by AEcart places, kept in its day:
// past the day's end a start goes to the next day's first place (j*P + P); before the day's
// start a start goes to the day's first place and an end (which may be -1 within the day) to
// the place before it.
Integer DecalerPlaceKrT(Integer APlace, Integer AEcart, Integer APlacesParJour, bool AEstFin);

// The school-life records brought to a new start time of the day's first place (times of the
// day): the shift in places is the difference in minutes, positive when the new time is not
// later, divided by the grid's place length (toward zero); each student absence has its places
// shifted, deleted when its end comes before its start; the infirmary visits follow the new
// start (DecalerPassagesInfirmerieKrT, up to the end of the day's last place).
void DecalerPlacesVieScolaireKrT(TDateTime AAncienneHeure, TDateTime ANouvelleHeure);
// The shift in places between two start times for places of AMinutesParPlace minutes.
Integer EcartPlacesKrT(TDateTime AAncienneHeure, TDateTime ANouvelleHeure, Integer AMinutesParPlace);

// An infirmary visit under a new start time of the day: a departure or return before the day's
// new start (its day plus AHeureDebut) moves to it; a visit wholly outside the day's places (it
// ends before the day's start, or starts after its last place's end, AHeureFin) is deleted.
enum class TDecalagePassageKrT { Inchange, Modifie, Supprime };
TDecalagePassageKrT DecalerPassageInfirmerieKrT(TDateTime& ADepart, TDateTime& ARetour, TDateTime AHeureDebut,
                                                TDateTime AHeureFin);
// Every visit of the base brought to the new start time through the visits' service, each change
// journalled ("Base", "Information"); refusals leave the visit as it was.
void DecalerPassagesInfirmerieKrT(TDateTime AHeureDebut, TDateTime AHeureFin);

}  // namespace qv
