/*
 * Matches a student's exemptions with the courses he follows, either for one course on a day or in
 * a week, or as a count of exempted places over a window of time. The yes or no questions need the
 * subject he follows in the course and an exemption from that subject covering the day. The counts
 * go down from the student to each exemption, then to the courses in its window, then to their
 * weeks. They add up in a TypeDureeDispense whose Debut and Fin must be set before a course is
 * counted.
 */
#include "school/tables/life/Requetes_Dispense.h"

#include <algorithm>

#include "core/base/DateHeure.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/Requetes_CoursDEleve.h"

namespace qv {

namespace {

TypeDomaine DomaineDeSemaine(Integer ASemaine) {
  TypeDomaine R;
  R.Inclure(ASemaine);
  return R;
}

}  // namespace

TRequetesDispense::TRequetesDispense(TXiDispense* ADispenses, TXiCours* ACours, TParametresAnnee* AAnnee,
                                     TParametresGrille* AGrille, TRequetesCoursDEleve* ACoursDEleve,
                                     TRequetesPlaces* APlaces)
    : FDispenses(ADispenses),
      FCours(ACours),
      FAnnee(AAnnee),
      FGrille(AGrille),
      FCoursDEleve(ACoursDEleve),
      FPlaces(APlaces) {}

Cardinal TRequetesDispense::MatiereDansSemaine(Cardinal AEleve, Cardinal ACours, Integer ASemaine) const {
  return FCoursDEleve->MatiereDEleveDansCours(ACours, AEleve, 0, DomaineDeSemaine(ASemaine));
}

// The time is dropped before the comparison, so 14:00 on an exemption's last day is still covered.
// When several exemptions fit, the first in the table's list is returned.
Cardinal TRequetesDispense::DispenseCouvrant(Cardinal AEleve, Cardinal AMatiere, TDateTime ADate) const {
  const TDateTime LJour = DateOf(ADate);
  for (const Cardinal D : FDispenses->GetListeDispensesDEleve(AEleve)) {
    TypeDispense L;
    if (FDispenses->LireArticle(D, L) && (AMatiere == 0 || L.NumeroMatiere == AMatiere) && L.DateDebut <= LJour &&
        LJour <= L.DateFin)
      return D;
  }
  return 0;
}

bool TRequetesDispense::EstDispenseDuCoursALaDate(Cardinal AEleve, Cardinal ACours, TDateTime ADate) const {
  const TDateTime LJour = DateOf(ADate);
  if (LJour < DateOf(FAnnee->GetPremiereDateSemaine()) || LJour > DateOf(FAnnee->GetDerniereDate())) return false;
  // The course's subject is asked only when an exemption of the student covers the day.
  if (DispenseCouvrant(AEleve, 0, LJour) == 0) return false;
  // The date was checked against the year's bounds above, so this flag is filled by the call but
  // not read.
  Boolean LDansAnnee = false;
  const Cardinal LMatiere = MatiereDansSemaine(AEleve, ACours, FAnnee->NumeroSemaineDeDate(ADate, LDansAnnee));
  // The test against 0 must come before the search: DispenseCouvrant takes 0 as any subject, so a
  // student who does not follow the course would otherwise count as exempted by whatever exemption
  // covers the day.
  return LMatiere != 0 && FCoursDEleve->EstPoseOuImpose(ACours) && DispenseCouvrant(AEleve, LMatiere, LJour) != 0;
}

Cardinal TRequetesDispense::GetDispenseDuCoursSemaine(Cardinal AEleve, Cardinal ACours, Integer ASemaine) const {
  const Cardinal LMatiere = MatiereDansSemaine(AEleve, ACours, ASemaine);
  // Subject 0 stops here for the same reason: passed on, it would match an exemption from any
  // subject.
  if (LMatiere == 0 || !FCoursDEleve->EstPoseOuImpose(ACours)) return 0;
  const Integer LPlace = static_cast<Integer>(FCours->PlaceReelleDeCours(ACours));
  // The course's place and the week give an annual place, whose date is the day the exemption must
  // cover.
  return DispenseCouvrant(AEleve, LMatiere, FPlaces->DateDePlace(FPlaces->PlaceAnnuelleDePlaceEtSemaine(LPlace, ASemaine)));
}

bool TRequetesDispense::EstDispenseDuCoursSemaine(Cardinal AEleve, Cardinal ACours, Integer ASemaine) const {
  return GetDispenseDuCoursSemaine(AEleve, ACours, ASemaine) != 0;
}

void TRequetesDispense::GetPlacesDispenseesDEleve(Cardinal AEleve, TypeDureeDispense& AResultat, TDateTime ADateDebut,
                                                  TDateTime ADateFin) const {
  AResultat = {ADateDebut, ADateFin, 0, 0};
  for (const Cardinal D : FDispenses->GetListeDispensesDEleve(AEleve)) {
    TypeDureeDispense L;
    // L is reset by each call, so only its two counts are added; the window handed back stays the
    // one asked for, not one cut to an exemption.
    CompterPlacesDispensees(D, L, ADateDebut, ADateFin);
    AResultat.NombrePlaces += L.NombrePlaces;
    AResultat.NombrePlacesMatin += L.NombrePlacesMatin;
  }
}

void TRequetesDispense::CompterPlacesDispensees(Cardinal ADispense, TypeDureeDispense& AResultat,
                                                TDateTime ADateDebut, TDateTime ADateFin) const {
  // Cleared first, so a missing exemption or a grid without places leaves a zero count rather than
  // the caller's old values.
  AResultat = {};
  TypeDispense D;
  if (!FDispenses->LireArticle(ADispense, D)) return;
  const Integer P = FGrille->PlacesParJour();
  if (P <= 0) return;
  // The window ends at the start of the day after the exemption's last, or at ADateFin when
  // that comes first: only the window's own places are counted.
  const TDateTime LFinDispense =
      FPlaces->DateHeureDePlace(FPlaces->PremierePlaceDeDate(DateOf(D.DateFin)) + P, false);
  // Asked from the 4th at 10:00 to the 20th, an exemption from the 3rd to the 5th gives a window
  // from the 4th at 10:00 to the start of the 6th.
  AResultat.Debut = std::max(ADateDebut, D.DateDebut);
  AResultat.Fin = std::min(ADateFin, LFinDispense);
  if (AResultat.Fin <= AResultat.Debut) return;
  for (const Cardinal C : FCoursDEleve->CoursDEleveEntreDates(D.NumeroEleve, cStatutsCoursComptes, cParentesCoursExclues, 0,
                                                              false, AResultat.Debut, AResultat.Fin))
    CompterPlacesDispenseesDeCours(D.NumeroEleve, C, D, AResultat);
}

// An empty result makes the caller count nothing for the course.
std::optional<Integer> TRequetesDispense::PlaceDeBorne(TDateTime ADateHeure) const {
  if (TimeOf(ADateHeure) == 0) return FPlaces->PremierePlaceDeDate(ADateHeure);
  return FPlaces->PlaceDeDateHeure(ADateHeure);
}

// Closed days are squeezed out. With 10 places a day and days 0, 1 and 3 open, place 34 (day 3,
// rank 4) gives 2 * 10 + 4 = 24, while place 25, on closed day 2, gives 20, where the next open
// day starts. The places per day must be positive, which the caller checks before the division
// here.
Integer TRequetesDispense::PlaceOuvreeDansSemaine(Integer APlaceSemaine) const {
  const Integer P = FGrille->PlacesParJour();
  const Integer LJour = APlaceSemaine / P;
  const bool LOuvert = LJour >= 0 && LJour < 7 && FGrille->GetJoursOuvres()[static_cast<std::size_t>(LJour)];
  return FGrille->NombreJoursOuvresAvant(LJour) * P + (LOuvert ? APlaceSemaine % P : 0);
}

void TRequetesDispense::CompterPlacesDispenseesDeCours(Cardinal AEleve, Cardinal ACours, const TypeDispense& ADispense,
                                                       TypeDureeDispense& AResultat) const {
  const Integer P = FGrille->PlacesParJour();
  // The subject is asked over the whole year, not week by week, and must be the exemption's own.
  if (P <= 0 || !FCoursDEleve->EstPoseOuImpose(ACours) ||
      FCoursDEleve->MatiereDEleveDansCours(ACours, AEleve, 0, DomaineAnneeComplete) != ADispense.NumeroMatiere)
    return;
  TypeCours L;
  if (!FCours->LireArticle(ACours, L)) return;
  const std::optional<Integer> LPremiere = PlaceDeBorne(AResultat.Debut), LFin = PlaceDeBorne(AResultat.Fin);
  if (!LPremiere || !LFin) return;
  Integer LPlaceSemaineDebut = 0, LPlaceSemaineFin = 0;
  const Integer LSemaineDebut = FPlaces->SemaineDePlace(*LPremiere, LPlaceSemaineDebut);
  const Integer LSemaineFin = FPlaces->SemaineDePlace(*LFin, LPlaceSemaineFin);
  const Integer LPlace = static_cast<Integer>(FCours->PlaceReelle(L));
  const Int64 LDuree = L.Duree;
  const Int64 LMatin = FGrille->GetPlaceDemiJourneeAbsence();
  // The bounds may lie outside the year's weeks, so the loop is held to weeks 1 to 52.
  for (Integer w = std::max(LSemaineDebut, 1); w <= std::min(LSemaineFin, 52); ++w) {
    if (!L.DomaineCours.Contient(w) || !FPlaces->EstPlaceTravaillee(FPlaces->PlaceAnnuelleDePlaceEtSemaine(LPlace, w)) ||
        !FCoursDEleve->EstDisponible(ACours, w))
      continue;
    // Only the first and last weeks are cut, and hi is excluded. If the window runs from open
    // place 12 of week 5 to open place 8 of week 7, a course at place 10 lasting 4 counts 2 places
    // in week 5 (12 and 13), 4 in week 6 and none in week 7.
    const Int64 lo = w == LSemaineDebut ? PlaceOuvreeDansSemaine(LPlaceSemaineDebut) : 0;
    const Int64 hi = w == LSemaineFin ? PlaceOuvreeDansSemaine(LPlaceSemaineFin) : Int64{FGrille->NombreJoursOuvres()} * P;
    for (Int64 k = LPlace; k < LPlace + LDuree; ++k)
      if (lo <= k && k < hi) {
        ++AResultat.NombrePlaces;
        // The remainder is the rank in the day; a morning place is counted in both totals.
        if (k % P < LMatin) ++AResultat.NombrePlacesMatin;
      }
  }
}

// The school base's exemption queries.
template <>
TRequetesDispense* TBaseXiDor::CreerRequetesReellesVlt<TRequetesDispense>() {
  return EnregistrerRequetes(std::make_unique<TRequetesDispense>(
      Table<TXiDispense>(), Table<TXiCours>(), Parametres<TParametresAnnee>(), Parametres<TParametresGrille>(),
      Requetes<TRequetesCoursDEleve>(), Requetes<TRequetesPlaces>()));
}

}  // namespace qv
