/*
 * Turns a student's absence into counts of half-days. Both counts, raw and calculated, start with
 * Bornes, which resolves an open end through GetPlaceFinEffective and cuts the run to the asked
 * bounds and to the year's last worked day. They then move the two ends onto worked days, ask
 * DemiJourneesDuJour which halves count for the student, and drop those marked free.
 * GetDureeAbsenceSurAnnee picks one of the two counts. No result is kept between calls, and an
 * open absence is measured against the clock, so its count can change from one call to the next.
 */
#include "school/tables/life/Requetes_AbsenceEleve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/DateHeure.h"
#include "school/tables/life/Requetes_Dispense.h"
#include "school/tables/life/Requetes_Stage.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/Requetes_CoursDEleve.h"

namespace qv {

namespace {

// First index of a free half-day table; the second is the rank given by RangJourOuvre.
constexpr std::size_t cMatin = 0, cApresMidi = 1;

}  // namespace

// Fin serves the calculated count and FinExclue the raw one. The ends are signed 64-bit values, so
// that -1 can mean no place at all and the whole-year bound 0xFFFFFFFF fits without wrapping.
struct TRequetesAbsenceEleve::TBornes {
  TypeAbsenceEleve Absence;
  Int64 Debut = 0;
  Int64 Fin = 0;  // included
  Int64 FinExclue = 0;
};

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TXiAbsenceEleve* AAbsences, TXiMotifAbsenceEleve* AMotifs,
                                             TXiCours* ACours, TParametresAbsenceEleve* AParametres,
                                             TParametresGrille* AGrille, TRequetesCoursDEleve* ACoursDEleve,
                                             TRequetesPlaces* APlaces, TRequetesDispense* ADispenses,
                                             TRequetesStage* AStages)
    : FAbsences(AAbsences),
      FMotifs(AMotifs),
      FCours(ACours),
      FParametres(AParametres),
      FGrille(AGrille),
      FCoursDEleve(ACoursDEleve),
      FPlaces(APlaces),
      FDispenses(ADispenses),
      FStages(AStages) {}

Integer TRequetesAbsenceEleve::PlacesParJour() const { return std::max(FGrille->PlacesParJour(), 0); }

// Capped at the places of a day, so the afternoon's size, PlacesParJour() - PlaceDemiJournee(), is
// never negative.
Integer TRequetesAbsenceEleve::PlaceDemiJournee() const {
  return static_cast<Integer>(std::min<Cardinal>(FGrille->GetPlaceDemiJourneeAbsence(),
                                                 static_cast<Cardinal>(PlacesParJour())));
}

bool TRequetesAbsenceEleve::EstJourTravaille(TDateTime ADate) const { return FPlaces->EstDateTravaillee(true, ADate); }

// The result indexes the free half-day tables directly, so the clamp to 0..6 keeps that access
// within seven columns.
Integer TRequetesAbsenceEleve::RangJourOuvre(TDateTime ADate) const {
  return std::clamp(FGrille->NombreJoursOuvresAvant(FPlaces->IndiceJourDeDate(ADate)), 0, 6);
}

// Rounds the last worked place up to the end of its day: with 10 places a day, place 23 gives (2 +
// 1) * 10 - 1 = 29. It is -1 when no place is worked. Callers must have ruled out a day of 0
// places, as the code divides by it.
Int64 TRequetesAbsenceEleve::DernierePlaceComptee() const {
  const Integer P = PlacesParJour();
  const Integer L = FPlaces->PlaceTravailleePrecedente(std::numeric_limits<Integer>::max(), false);
  return L < 0 ? -1 : (Int64{L} / P + 1) * P - 1;
}

// A closed absence returns its stored end untouched, worked or not. For an open one the walk goes
// back from the present place to a worked one. A result of 0 therefore means either place 0 or
// nothing found; an absence starting later then comes out empty in Bornes.
Cardinal TRequetesAbsenceEleve::GetPlaceFinEffective(Cardinal ANumeroAbsence) const {
  TypeAbsenceEleve A;
  if (!FAbsences->LireArticle(ANumeroAbsence, A)) return 0;
  if (A.PlaceFin != TXiAbsenceEleve::cPlaceFinOuverte) return A.PlaceFin;
  if (PlacesParJour() == 0) return 0;
  const std::optional<Integer> LMaintenant = FPlaces->PlaceDeDateHeure(Now());
  if (!LMaintenant || *LMaintenant <= 0) return 0;
  // No place after the year's last worked day is worked: the walk starts there at the latest.
  Int64 p = std::min<Int64>(*LMaintenant, std::max<Int64>(DernierePlaceComptee(), 0));
  while (p > 0 && !FPlaces->EstPlaceTravaillee(static_cast<Integer>(p))) --p;
  return static_cast<Cardinal>(p);
}

void TRequetesAbsenceEleve::GetCoursDansDemiJournees(Cardinal ANumeroEleve, TDateTime ADate, bool& AMatin,
                                                     bool& AApresMidi) const {
  AMatin = AApresMidi = false;
  const Integer P = PlacesParJour(), PDJ = PlaceDemiJournee();
  if (P == 0) return;
  const Integer LPremiere = FPlaces->PremierePlaceDeDate(ADate);
  // The window is exactly the places of the one day, from its first to its first + P - 1.
  for (const Cardinal C : FCoursDEleve->CoursDEleveEntrePlaces(ANumeroEleve, LPremiere, LPremiere + P - 1,
                                                               cStatutsCoursComptes, cParentesCoursExclues, 0, false)) {
    if (FDispenses->EstDispenseDuCoursALaDate(ANumeroEleve, C, ADate)) continue;
    TypeCours L;
    if (!FCours->LireArticle(C, L)) continue;
    const Int64 LPlace = FCours->PlaceReelle(L);
    // Only the place within the day matters, hence the modulo. With P = 10 and PDJ = 5, a course
    // at place 4 lasting 2 places ends at place 5, so it marks both the morning and the afternoon.
    if (LPlace % P >= PDJ) {
      AApresMidi = true;
    } else {
      AMatin = true;
      if ((LPlace + L.Duree - 1) % P >= PDJ) AApresMidi = true;
    }
    // Once both halves are marked no further course can change the answer.
    if (AMatin && AApresMidi) return;
  }
}

void TRequetesAbsenceEleve::DemiJourneesDuJour(Cardinal AEleve, TDateTime ADate, bool& AMatin,
                                               bool& AApresMidi) const {
  if (FParametres->GetPriseEnCompteCoursCalculDansDJ())
    GetCoursDansDemiJournees(AEleve, ADate, AMatin, AApresMidi);
  else
    AMatin = AApresMidi = true;
}

bool TRequetesAbsenceEleve::Bornes(Cardinal ANumeroAbsence, Cardinal APlaceDebut, Cardinal APlaceFin,
                                   TBornes& ABornes) const {
  if (PlacesParJour() == 0 || !FAbsences->LireArticle(ANumeroAbsence, ABornes.Absence)) return false;
  const Int64 LFinEffective = GetPlaceFinEffective(ANumeroAbsence);
  // Nothing after the year's last worked day counts: the run stops there.
  const Int64 LDerniere = DernierePlaceComptee();
  // An open absence that has not yet reached its start, or a year without a worked day (-1), gives
  // an end before the start, and the run is then reported as empty.
  ABornes.Fin = std::min({Int64{APlaceFin}, LFinEffective, LDerniere});
  ABornes.Debut = std::max(ABornes.Absence.PlaceDebut, APlaceDebut);
  ABornes.FinExclue = std::min({Int64{APlaceFin}, LFinEffective + 1, LDerniere + 1});
  return ABornes.Fin >= ABornes.Debut && ABornes.Fin >= 0;
}

// The shorter overloads only fill in the whole year or the grid's own free half-days; the one with
// four arguments does the counting. The calculated count below is arranged the same way.
Integer TRequetesAbsenceEleve::GetNombreDemiJourneesBrutes(Cardinal ANumeroAbsence) const {
  return GetNombreDemiJourneesBrutes(ANumeroAbsence, 0, cPlaceFinAnnee, FGrille->GetJoursLibres());
}
Integer TRequetesAbsenceEleve::GetNombreDemiJourneesBrutes(Cardinal ANumeroAbsence,
                                                           const TypeDemiJoursLibres& ADemiJourneesLibres) const {
  return GetNombreDemiJourneesBrutes(ANumeroAbsence, 0, cPlaceFinAnnee, ADemiJourneesLibres);
}
Integer TRequetesAbsenceEleve::GetNombreDemiJourneesBrutes(Cardinal ANumeroAbsence, Cardinal APlaceDebut,
                                                           Cardinal APlaceFin) const {
  return GetNombreDemiJourneesBrutes(ANumeroAbsence, APlaceDebut, APlaceFin, FGrille->GetJoursLibres());
}

Integer TRequetesAbsenceEleve::GetNombreDemiJourneesBrutes(Cardinal ANumeroAbsence, Cardinal APlaceDebut,
                                                           Cardinal APlaceFin,
                                                           const TypeDemiJoursLibres& ADemiJourneesLibres) const {
  TBornes B;
  if (!Bornes(ANumeroAbsence, APlaceDebut, APlaceFin, B)) return 0;
  const Integer P = PlacesParJour(), PDJ = PlaceDemiJournee();
  Int64 LDebut = B.Debut, LFinExclue = B.FinExclue;
  TDateTime LDateDebut = FPlaces->DateDePlace(static_cast<Integer>(LDebut));
  // An exclusive end of 0 has no place before it, so the start's date is used rather than asking
  // for the date of place -1.
  TDateTime LDateFin = LFinExclue == 0 ? LDateDebut : FPlaces->DateDePlace(static_cast<Integer>(LFinExclue - 1));
  // When the run ends on a day that is not worked, the end goes back to the nearest worked day,
  // which is then covered to its last place: the exclusive end becomes the first place of the day
  // after. If no worked day is left, the count is 0.
  if (!EstJourTravaille(LDateFin)) {
    do LDateFin = LDateFin - 1;
    while (LDateFin >= LDateDebut && !EstJourTravaille(LDateFin));
    if (LDateFin < LDateDebut) return 0;
    LFinExclue = FPlaces->PremierePlaceDeDate(LDateFin + 1);
  }
  // Likewise the start moves forward to the first place of the next worked day. The search cannot
  // pass LDateFin, which is already known to be worked.
  if (!EstJourTravaille(LDateDebut)) {
    while (LDateDebut < LDateFin && !EstJourTravaille(LDateDebut)) LDateDebut = LDateDebut + 1;
    LDebut = FPlaces->PremierePlaceDeDate(LDateDebut);
  }
  Integer R = 0;
  for (TDateTime d = LDateDebut; d <= LDateFin; d = d + 1) {
    if (!EstJourTravaille(d)) continue;
    const Int64 LPremiere = FPlaces->PremierePlaceDeDate(d);
    // Only the first and the last day can be cut; a day between them runs from its first place to
    // the next day's first.
    const Int64 LDebutJour = d == LDateDebut ? LDebut : LPremiere;
    const Int64 LFinJour = d == LDateFin ? LFinExclue : LPremiere + P;
    bool LMatin = false, LApresMidi = false;
    DemiJourneesDuJour(B.Absence.NumeroEleve, d, LMatin, LApresMidi);
    const std::size_t LRang = static_cast<std::size_t>(RangJourOuvre(d));
    // A half-day counts once however little of it is touched. With P = 10 and PDJ = 5, a run with
    // LDebut = 12 and LFinExclue = 17 lies on the day starting at 10: 12 < 15 counts the morning
    // and 15 < 17 the afternoon, so 2. A half without places fails its test.
    if (LMatin && LDebutJour < LPremiere + PDJ && !ADemiJourneesLibres[cMatin][LRang]) ++R;
    if (LApresMidi && LPremiere + PDJ < LFinJour && !ADemiJourneesLibres[cApresMidi][LRang]) ++R;
  }
  return R;
}

Integer TRequetesAbsenceEleve::GetDemiJourneesCalculees(Cardinal ANumeroAbsence) const {
  return GetDemiJourneesCalculees(ANumeroAbsence, 0, cPlaceFinAnnee, FGrille->GetJoursLibres());
}
Integer TRequetesAbsenceEleve::GetDemiJourneesCalculees(Cardinal ANumeroAbsence,
                                                        const TypeDemiJoursLibres& ADemiJourneesLibres) const {
  return GetDemiJourneesCalculees(ANumeroAbsence, 0, cPlaceFinAnnee, ADemiJourneesLibres);
}
Integer TRequetesAbsenceEleve::GetDemiJourneesCalculees(Cardinal ANumeroAbsence, Cardinal APlaceDebut,
                                                        Cardinal APlaceFin) const {
  return GetDemiJourneesCalculees(ANumeroAbsence, APlaceDebut, APlaceFin, FGrille->GetJoursLibres());
}

Integer TRequetesAbsenceEleve::GetDemiJourneesCalculees(Cardinal ANumeroAbsence, Cardinal APlaceDebut,
                                                        Cardinal APlaceFin,
                                                        const TypeDemiJoursLibres& ADemiJourneesLibres) const {
  TBornes B;
  if (!Bornes(ANumeroAbsence, APlaceDebut, APlaceFin, B)) return 0;
  const Integer P = PlacesParJour(), PDJ = PlaceDemiJournee();
  const Cardinal LEleve = B.Absence.NumeroEleve;
  Int64 LDebut = B.Debut, LFin = B.Fin;
  const auto Date = [&](Int64 APlace) { return FPlaces->DateDePlace(static_cast<Integer>(APlace)); };
  const auto Premiere = [&](TDateTime ADate) { return Int64{FPlaces->PremierePlaceDeDate(ADate)}; };
  TDateTime LDateFin = Date(LFin);
  const TDateTime LDateDebut0 = Date(LDebut);
  // Same trimming as in the raw count, but with an included end: the last place of the worked day
  // found.
  if (!EstJourTravaille(LDateFin)) {
    do LDateFin = LDateFin - 1;
    while (LDateFin >= LDateDebut0 && !EstJourTravaille(LDateFin));
    if (LDateFin < LDateDebut0) return 0;
    LFin = Premiere(LDateFin) + P - 1;
  }
  TDateTime LDateDebut = LDateDebut0;
  if (!EstJourTravaille(LDateDebut)) {
    while (LDateDebut < LDateFin && !EstJourTravaille(LDateDebut)) LDateDebut = LDateDebut + 1;
    LDebut = Premiere(LDateDebut);
  }
  // The half-days of a day that count: the student's (courses asked), a worked day, not free.
  struct TComptables {
    bool Matin = false, ApresMidi = false;
  };
  const auto Comptables = [&](TDateTime ADate) {
    TComptables C;
    if (!EstJourTravaille(ADate)) return C;
    DemiJourneesDuJour(LEleve, ADate, C.Matin, C.ApresMidi);
    const std::size_t LRang = static_cast<std::size_t>(RangJourOuvre(ADate));
    C.Matin = C.Matin && !ADemiJourneesLibres[cMatin][LRang];
    C.ApresMidi = C.ApresMidi && !ADemiJourneesLibres[cApresMidi][LRang];
    return C;
  };
  // M and A gather covered places, mornings and afternoons apart, because the two halves may
  // differ in size and each is divided by its own at the end.
  Int64 M = 0, A = 0;
  if (LDateDebut == LDateFin) {
    const TComptables C = Comptables(LDateDebut);
    // A run within one day: pm is the afternoon's first place. On day 0 with PDJ = 5, places 3 to
    // 6 give M = 5 - 3 = 2 and A = 6 - 5 + 1 = 2.
    const Int64 pm = Premiere(LDateDebut) + PDJ, n = LFin - LDebut + 1;
    if (C.Matin && LDebut < pm) M = LFin < pm ? n : pm - LDebut;
    if (C.ApresMidi && LFin >= pm) A = pm >= LDebut ? LFin - pm + 1 : n;
  } else {
    // Over several days the cut first and last days are counted apart and taken out of the range
    // of full days. With P = 10 and PDJ = 5, places 3 to 12 give M = 2 and A = 5 on the first day,
    // then M += 3 on the second; no full day is left and the result is 100 + 100 = 200.
    TDateTime LPremierJourPlein = LDateDebut, LDernierJourPlein = LDateFin;
    const Int64 LPremiereDebut = Premiere(LDateDebut);
    if (LDebut != LPremiereDebut) {
      const TComptables C = Comptables(LDateDebut);
      const Int64 pm = LPremiereDebut + PDJ;
      // A start in the morning leaves the rest of the morning and the whole afternoon; a later
      // start leaves only the end of the afternoon.
      if (LDebut < pm) {
        if (C.Matin) M += pm - LDebut;
        if (C.ApresMidi) A += P - PDJ;
      } else if (C.ApresMidi) {
        A += LPremiereDebut + P - LDebut;
      }
      LPremierJourPlein = LDateDebut + 1;
    }
    const Int64 LPremiereFin = Premiere(LDateFin);
    if (LFin != LPremiereFin + P - 1) {
      const TComptables C = Comptables(LDateFin);
      const Int64 pm = LPremiereFin + PDJ;
      if (LFin >= pm) {
        if (C.Matin) M += PDJ;
        if (C.ApresMidi) A += LFin - pm + 1;
      } else if (C.Matin) {
        M += LFin - LPremiereFin + 1;
      }
      LDernierJourPlein = LDateFin - 1;
    }
    // The loop does not run when the two cut days are neighbours, since the first full day then
    // falls after the last.
    for (TDateTime d = LPremierJourPlein; d <= LDernierJourPlein; d = d + 1) {
      const TComptables C = Comptables(d);
      if (C.Matin) M += PDJ;
      if (C.ApresMidi) A += P - PDJ;
    }
  }
  // The places of courses he is exempted from, inside the absence's own places.
  TypeDureeDispense LDispense;
  // Asked over the trimmed ends, so exemptions on the unworked days dropped at either end are not
  // taken off.
  FDispenses->GetPlacesDispenseesDEleve(LEleve, LDispense,
                                        FPlaces->DateHeureDePlace(static_cast<Integer>(LDebut), false),
                                        FPlaces->DateHeureDePlace(static_cast<Integer>(LFin + 1), false));
  const Int64 T = LDispense.NombrePlaces, Tm = std::min<Int64>(LDispense.NombrePlacesMatin, T);
  // Each half is reduced only when it holds at least the exempted places, which keeps both counts
  // from going negative. The cap of Tm at T likewise keeps the afternoon's share, T - Tm, at 0 or
  // more.
  if (M >= Tm) M -= Tm;
  if (A >= T - Tm) A -= T - Tm;
  // A half-day of no place adds nothing.
  const Double R = (PDJ > 0 ? Double(M) * 100 / PDJ : 0.0) + (P - PDJ > 0 ? Double(A) * 100 / (P - PDJ) : 0.0);
  // Rounding happens once, on the sum. In the default rounding mode nearbyint sends a tie to the
  // even number: 1 place of a morning of 8 is 12.5 and gives 12.
  return static_cast<Integer>(std::nearbyint(R));
}

Integer TRequetesAbsenceEleve::GetDureeAbsenceSurAnnee(Cardinal ANumeroAbsence) const {
  return GetDureeAbsenceSurAnnee(ANumeroAbsence, FGrille->GetJoursLibres());
}

Integer TRequetesAbsenceEleve::GetDureeAbsenceSurAnnee(Cardinal ANumeroAbsence,
                                                       const TypeDemiJoursLibres& ADemiJourneesLibres) const {
  TypeAbsenceEleve A;
  if (!FAbsences->LireArticle(ANumeroAbsence, A)) return 0;
  TypeMotifAbsenceEleve LMotif;
  if (FMotifs->LireArticle(A.NumeroMotif, LMotif) && LMotif.Dispense) return 0;
  // The raw count is multiplied by 100 to share the calculated count's unit: 3 half-days give 300.
  if (FParametres->GetDemiJourneeBruteBulletin())
    return 100 * GetNombreDemiJourneesBrutes(ANumeroAbsence, 0, cPlaceFinAnnee, ADemiJourneesLibres);
  return GetDemiJourneesCalculees(ANumeroAbsence, 0, cPlaceFinAnnee, ADemiJourneesLibres);
}

// AAbsencePrecedente must be the earlier of the two. With P = 10, a first absence ending at place
// 49 (day 4) and a second starting at 70 (day 7) are continuous when days 5 and 6 are closed: j
// moves from 5 to 7, and 70 / 10 <= 7.
bool TRequetesAbsenceEleve::SontAbsencesContinues(const TypeAbsenceEleve& AAbsencePrecedente,
                                                  const TypeAbsenceEleve& AAbsenceSuivante) const {
  const bool LMemes = AAbsencePrecedente.NumeroEleve == AAbsenceSuivante.NumeroEleve &&
                      AAbsencePrecedente.NumeroMotif == AAbsenceSuivante.NumeroMotif;
  if (!LMemes) return false;
  // Widened to 64 bits, since an end at the top of the Cardinal range would wrap to 0 and match an
  // absence starting at place 0.
  if (Int64{AAbsencePrecedente.PlaceFin} + 1 == Int64{AAbsenceSuivante.PlaceDebut}) return true;
  const Int64 P = PlacesParJour();
  // A gap can be bridged only between whole days: the first absence must reach its day's last
  // place and the second begin on a day's first place.
  if (P == 0 || AAbsencePrecedente.PlaceFin % P != P - 1 || AAbsenceSuivante.PlaceDebut % P != 0) return false;
  // The first open day after the first absence's last day (days counted from the grid's first).
  const auto& LOuverts = FGrille->GetJoursOuvres();
  Int64 j = AAbsencePrecedente.PlaceFin / P + 1;
  // Seven steps at most, so a week with no open day cannot loop forever.
  for (Integer i = 0; i < 7 && !LOuverts[static_cast<std::size_t>(j % 7)]; ++i) ++j;
  // Then past the free half-days that follow.
  const Int64 LPas = std::max<Int64>(P / 2, 1);
  for (Int64 p = AAbsencePrecedente.PlaceFin;
       p + 1 <= std::numeric_limits<Integer>::max() && FPlaces->EstDemiJourneeLibre(static_cast<Integer>(p + 1));) {
    // The step is at least 1, so the walk advances even with one place a day, and the loop's bound
    // keeps p + 1 within Integer before the cast.
    p += LPas;
    j = p / P + 1;
  }
  // The comparison is not an equality because the second absence may itself start on one of the
  // closed days before j.
  return AAbsenceSuivante.PlaceDebut / P <= j;
}

// The school base's absence count queries.
template <>
TRequetesAbsenceEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAbsenceEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAbsenceEleve>(
      Table<TXiAbsenceEleve>(), Table<TXiMotifAbsenceEleve>(), Table<TXiCours>(),
      Parametres<TParametresAbsenceEleve>(), Parametres<TParametresGrille>(), Requetes<TRequetesCoursDEleve>(),
      Requetes<TRequetesPlaces>(), Requetes<TRequetesDispense>(), Requetes<TRequetesStage>()));
}

}  // namespace qv
