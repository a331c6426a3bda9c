/*
 * Converts between places, weeks, dates and times of the school year's grid, and searches for
 * worked places. A place numbers a slot from the first day of the first week, with P() slots a
 * day; an open place counts the slots of open days only. The conversions feed the tests on dates
 * and half-days, which in turn drive the searches for the next or previous worked place. Grid,
 * year and labels are read afresh through the parameter objects, and a grid without slots is
 * handled apart throughout.
 */
#include "school/tables/core/Requetes_Places.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/timetable/TableDor_JourFerie.h"

namespace qv {

namespace {
// A place worked out on 64 bits (a week of a large grid times a week number passes 32 bits),
// refused when it is out of the range of place numbers.
Integer EnPlace(Int64 APlace) {
  if (APlace < std::numeric_limits<Integer>::min() || APlace > std::numeric_limits<Integer>::max())
    LeverErreurEtendue();
  return static_cast<Integer>(APlace);
}
}  // namespace

TRequetesPlaces::TRequetesPlaces(TTestJourFerie AEstFerie, TParametresGrille* AGrille, TParametresAnnee* AAnnee,
                                 TParametresLibelle* ALibelle)
    : FEstFerie(std::move(AEstFerie)), FGrille(AGrille), FAnnee(AAnnee), FLibelle(ALibelle) {}

// A negative count becomes 0, so the tests for P() == 0 are enough to protect the divisions by
// P().
Integer TRequetesPlaces::P() const { return std::max(FGrille->PlacesParJour(), 0); }

bool TRequetesPlaces::EstDansAnnee(TDateTime ADate) const {
  return ADate >= FAnnee->GetPremiereDate() && ADate <= FAnnee->GetDerniereDate();
}

Integer TRequetesPlaces::PlaceAnnuelleDePlaceEtSemaine(Integer APlaceOuvree, Integer ASemaine) const {
  // Weeks count from 1, so week 1 adds nothing. The sum is done on 64 bits and only then checked
  // by EnPlace.
  return EnPlace(PlaceSemaineDePlaceOuvree(APlaceOuvree) + W() * (Int64{ASemaine} - 1));
}

Integer TRequetesPlaces::PlaceEtSemaineDePlaceAnnuelle(Integer APlace, Integer& ASemaine, bool& AOuvert) const {
  Integer LPlaceSemaine = 0;
  ASemaine = SemaineDePlace(APlace, LPlaceSemaine);
  return PlaceOuvreeDePlaceSemaine(LPlaceSemaine, AOuvert);
}

Integer TRequetesPlaces::SemaineDePlace(Integer APlace, Integer& APlaceSemaine) const {
  // Sets both results to 0; week 0 occurs for no place of a real grid, where the first week is 1.
  if (P() == 0) return APlaceSemaine = 0;
  APlaceSemaine = static_cast<Integer>(APlace % W());
  return static_cast<Integer>(APlace / W() + 1);
}

// Takes away the slots of the closed days before the place. With 10 slots a day and only day 2
// closed, place 35 is on day 3, which has 2 open days before it: 35 - 10 * (3 - 2) = 25. A closed
// day gives the number just after the last open place, with AOuvert false.
Integer TRequetesPlaces::PlaceOuvreeDePlaceSemaine(Integer APlaceSemaine, bool& AOuvert) const {
  AOuvert = false;
  if (P() == 0) return 0;
  const Integer Jour = APlaceSemaine / P();
  const auto& Ouverts = FGrille->GetJoursOuvres();
  if (Jour < 0 || Jour >= 7 || !Ouverts[static_cast<std::size_t>(Jour)])
    return EnPlace(Int64{FGrille->NombreJoursOuvres()} * P());
  AOuvert = true;
  return EnPlace(APlaceSemaine - Int64{P()} * (Jour - FGrille->NombreJoursOuvresAvant(Jour)));
}

Integer TRequetesPlaces::PlaceSemaineDePlaceOuvree(Integer APlaceOuvree) const {
  if (P() == 0) return 0;
  const auto& Ouverts = FGrille->GetJoursOuvres();
  const Integer Rang = APlaceOuvree / P();
  Integer Vus = 0, Fermes = 0;
  // Walks the week until the open day of rank Rang has been counted, adding up the closed days
  // passed. With 10 slots a day and day 2 closed, open place 25 has rank 2: days 0, 1 and 3 are
  // open, one closed day is passed, and the result is 35.
  for (std::size_t J = 0; J < 7 && Vus <= Rang; ++J) (Ouverts[J] ? Vus : Fermes) += 1;
  return EnPlace(APlaceOuvree + Int64{P()} * Fermes);
}

TDateTime TRequetesPlaces::DateDePlace(Integer APlace) const {
  const TDateTime D0 = FAnnee->GetPremiereDateSemaine();
  return P() == 0 ? D0 : D0 + APlace / P();
}

Integer TRequetesPlaces::PremierePlaceDeDate(TDateTime ADate) const {
  // Whole numbers below 2^53 are exact as reals: any product that would not be is refused.
  const Double Places = (std::trunc(ADate) - std::trunc(FAnnee->GetPremiereDateSemaine())) * P();
  // Written as a negated comparison so that a NaN, for which every comparison is false, is refused
  // too.
  if (!(std::fabs(Places) <= std::numeric_limits<Integer>::max())) LeverErreurEtendue();
  return static_cast<Integer>(Places);
}

TDateTime TRequetesPlaces::DateDePlaceOuvreeEtSemaine(Integer APlaceOuvree, Integer ASemaine) const {
  const TDateTime D0 = FAnnee->GetPremiereDateSemaine();
  if (P() == 0) return D0;
  const Integer Place = PlaceAnnuelleDePlaceEtSemaine(APlaceOuvree, ASemaine);
  return D0 + 7 * (Place / W()) + (Place % W()) / P();
}

Integer TRequetesPlaces::IndiceJourDeDate(TDateTime ADate) const { return FGrille->IndiceGrilleDeDate(ADate); }

Integer TRequetesPlaces::IndiceJourDePlace(Integer APlace) const { return IndiceJourDeDate(DateDePlace(APlace)); }

// Finds the open day holding an open place and puts its rank among the open days in ARang. When
// there is none, both results are the number of open days; test ARang for this, since the returned
// value alone could also be a day index.
Integer TRequetesPlaces::JourDePlaceOuvree(Integer APlaceOuvree, Integer& ARang) const {
  const Integer N = FGrille->NombreJoursOuvres();
  ARang = P() == 0 ? N : APlaceOuvree / P();
  const auto& Ouverts = FGrille->GetJoursOuvres();
  for (Integer J = 0, K = 0; J < 7; ++J) {
    if (!Ouverts[static_cast<std::size_t>(J)]) continue;
    if (K++ == ARang) return J;
  }
  return ARang = N;
}

std::optional<Integer> TRequetesPlaces::PlaceDuJourDeHeure(TDateTime AHeure) const {
  if (P() == 0) return 0;
  Word H = 0, M = 0, S = 0, Ms = 0;
  DecodeTime(AHeure, H, M, S, Ms);
  // Drops the date and the milliseconds, so that T compares with the label times as a plain time
  // of day.
  const TDateTime T = EncodeTime(H, M, S, 0);
  const auto Debut = [&](Integer I) { return FLibelle->GetHeure(H_Debut, static_cast<Cardinal>(I)); };
  const auto Fin = [&](Integer I) { return FLibelle->GetHeure(H_Fin, static_cast<Cardinal>(I)); };
  if (Debut(0) > T) return 0;
  if (T >= Fin(P() - 1)) return P() - 1;
  // A time in the gap between two slots belongs to the slot before it: if one runs from 08:00 to
  // 08:55 and the next starts at 09:00, 08:57 gives the first. Times before the first slot or
  // after the last were settled above.
  for (Integer I = 0; I < P(); ++I)
    if (Debut(I) <= T && (T < Debut(I + 1) || T < Fin(I))) return I;
  return std::nullopt;
}

std::optional<Integer> TRequetesPlaces::PlaceDeDateHeure(TDateTime ADateHeure) const {
  const std::optional<Integer> Place = PlaceDuJourDeHeure(ADateHeure);
  if (!Place) return std::nullopt;
  // The same value serves twice: its time gave the slot, and its day now gives the first place to
  // add to it.
  return EnPlace(Int64{*Place} + PremierePlaceDeDate(ADateHeure));
}

TDateTime TRequetesPlaces::DateHeureDePlace(Integer APlace, bool AFin) const {
  if (P() == 0) return DateDePlace(APlace);
  // The remainder of a negative number is negative in C++; adding P() and reducing again keeps the
  // label index between 0 and P() - 1.
  const Cardinal I = static_cast<Cardinal>(((APlace % P()) + Int64{P()}) % P());
  String Libelle = AFin ? FLibelle->GetLibelleFinPlace(I) : FLibelle->GetLibelleBornePlace(I);
  // The labels the grid writes itself are "08:30": read them as the typed "08h30".
  TParametresLibelle::NormaliserTexteHeure(Libelle);
  return DateDePlace(APlace) + TParametresLibelle::HeureDeTexte(Libelle);
}

Integer TRequetesPlaces::DebutDemiJourneeDePlace(Integer APlace) const {
  if (P() == 0) return 0;
  // With 10 slots a day and the afternoon starting at slot 5, place 27 gives 25 and place 23 gives
  // 20.
  return EnPlace(Int64{P()} * (APlace / P()) + (EstPlaceApresMidi(APlace) ? Int64{FGrille->GetPlaceDemiJourneeAbsence()} : 0));
}

// Moves a place while holding it near its day. Forward it stops at P(), which is the first place
// of the next day, not the last of this one; backward it may go ABorneInferieure slots before the
// day, but never below place 0. With 10 slots a day, 27 moved by 5 gives 30; moved by -9 it gives
// 20 with a bound of 0 and 19 with a bound of 1.
Integer TRequetesPlaces::DecalerPlaceDansJour(Integer APlace, Integer AOffset, Byte ABorneInferieure) const {
  if (P() == 0) return 0;
  const Int64 Debut = Int64{P()} * (APlace / P()), Decale = Int64{APlace % P()} + AOffset;
  const Int64 Place = AOffset >= 0 ? Debut + std::min(Decale, Int64{P()}) : Debut + std::max(Decale, -Int64{ABorneInferieure});
  return EnPlace(std::max(Place, Int64{0}));
}

bool TRequetesPlaces::EstPlaceApresMidi(Integer APlace) const {
  if (P() == 0) return false;
  return (APlace % W()) % P() >= Int64{FGrille->GetPlaceDemiJourneeAbsence()};
}

bool TRequetesPlaces::EstPlaceDuJourApresMidi(Integer APlace) const {
  if (P() == 0) return false;
  return APlace % P() >= Int64{FGrille->GetPlaceDemiJourneeAbsence()};
}

bool TRequetesPlaces::EstDateTravaillee(bool AAvecJoursFeries, TDateTime ADate) const {
  if (!EstDansAnnee(ADate) || P() == 0) return false;
  const Integer Jour = IndiceJourDeDate(ADate);
  if (Jour < 0 || Jour >= 7 || !FGrille->GetJoursOuvres()[static_cast<std::size_t>(Jour)]) return false;
  // AAvecJoursFeries means that holidays are taken into account: true makes a holiday not worked,
  // false ignores holidays.
  return !AAvecJoursFeries || !EstFerie(ADate);
}

bool TRequetesPlaces::EstJourTravailleDePlace(Integer APlace) const { return EstDateTravaillee(true, DateDePlace(APlace)); }

bool TRequetesPlaces::EstDemiJourneeLibre(Integer APlace) const {
  // Holidays are ignored here, so a free half-day stays free on a holiday. This test also ensures
  // that Jour below is an open day, which the table index relies on.
  if (!EstDateTravaillee(false, DateDePlace(APlace))) return false;
  const Integer Jour = IndiceJourDePlace(APlace);
  // The second index is the rank among the open days, not the day of the week: with day 2 closed,
  // day 3 reads column 2.
  return FGrille->GetJoursLibres()[EstPlaceApresMidi(APlace) ? 1 : 0]
                                  [static_cast<std::size_t>(FGrille->NombreJoursOuvresAvant(Jour))];
}

bool TRequetesPlaces::EstDemiJourneeLibreTravaillee(Integer APlace) const {
  return EstJourTravailleDePlace(APlace) && EstDemiJourneeLibre(APlace);
}

bool TRequetesPlaces::EstPlaceTravaillee(Integer APlace) const {
  return EstJourTravailleDePlace(APlace) && !EstDemiJourneeLibre(APlace);
}

// Searches forward from the place after APlace, stepping slot by slot through free half-days and
// day by day through days not worked. Without AParDemiJournee, a free half-day of a worked day
// counts as found.
Integer TRequetesPlaces::PlaceTravailleeSuivante(Integer APlace, bool AParDemiJournee) const {
  if (P() == 0) return APlace;
  const Integer Limite = EnPlace(Int64{PremierePlaceDeDate(FAnnee->GetDerniereDate())} + P() - 1);
  // The days before the year are never worked: start from its first day rather than walk them.
  Integer Place = EnPlace(std::max(Int64{APlace} + 1, Int64{std::min(PremierePlaceDeDate(FAnnee->GetPremiereDate()), Limite)}));
  TDateTime Date = DateDePlace(Place);
  bool Trouve = false;
  do {
    // Date must follow Place, since one more slot can fall on the next day and the jump below
    // starts from Date.
    if (AParDemiJournee && EstDemiJourneeLibreTravaillee(Place)) Date = DateDePlace(++Place);
    if (!EstJourTravailleDePlace(Place)) Place = PremierePlaceDeDate(Date = Date + 1);
    Trouve = AParDemiJournee ? EstPlaceTravaillee(Place) : EstJourTravailleDePlace(Place);
  } while (!Trouve && Place < Limite);
  // If the year ends before a match, this is a place that is not worked, at or after Limite; a
  // caller that needs a worked one must test it.
  return Place;
}

Integer TRequetesPlaces::PlaceTravailleePrecedente(Integer APlace, bool AParDemiJournee) const {
  if (P() == 0) return APlace;
  const Integer DebutAnnee = PremierePlaceDeDate(FAnnee->GetPremiereDate());
  // The lowest place from which another step back can still succeed. By half-days it is the first
  // afternoon slot of the first day: that afternoon may be free while the slot just before it, in
  // the morning, is worked. This is why the loop goes on when Place equals Limite.
  const Integer Limite =
      EnPlace(DebutAnnee + (AParDemiJournee ? Int64{FGrille->GetPlaceDemiJourneeAbsence()} : Int64{P()} - 1));
  // The days after the year are never worked: start from its last place rather than walk them.
  const Integer DernierePlace = EnPlace(Int64{PremierePlaceDeDate(FAnnee->GetDerniereDate())} + P() - 1);
  Integer Place = EnPlace(std::min(Int64{APlace} - 1, Int64{std::max(DernierePlace, Limite)}));
  TDateTime Date = DateDePlace(Place);
  bool Trouve = false;
  do {
    if (AParDemiJournee && EstDemiJourneeLibreTravaillee(Place)) Date = DateDePlace(--Place);
    // Lands on the last slot of the previous day, so that the search meets its afternoon before
    // its morning.
    if (!EstJourTravailleDePlace(Place)) Place = PremierePlaceDeDate(Date = Date - 1) + P() - 1;
    Trouve = AParDemiJournee ? EstPlaceTravaillee(Place) : EstJourTravailleDePlace(Place);
  } while (!Trouve && Place >= Limite);
  return Place;
}

Integer TRequetesPlaces::PlaceTravailleeOuSuivante(Integer APlace) const {
  // Only the day is tested: a place in a free half-day of a worked day is returned unchanged.
  return EstJourTravailleDePlace(APlace) ? APlace : PlaceTravailleeSuivante(APlace, false);
}

Integer TRequetesPlaces::PlaceTravailleeOuPrecedente(Integer APlace) const {
  return EstJourTravailleDePlace(APlace) ? APlace : PlaceTravailleePrecedente(APlace, false);
}

TypeDomaine TRequetesPlaces::SemainesFerieesDePlace(Integer APlaceOuvree, const TypeDomaine& ASemaines) const {
  TypeDomaine R;
  // The same open place has another date each week, so the holiday test is made week by week, on
  // the weeks of ASemaines only.
  for (Integer S = 1; S <= 55; ++S)
    if (ASemaines.Contient(S) && EstFerie(DateDePlaceOuvreeEtSemaine(APlaceOuvree, S))) R.Inclure(S);
  return R;
}

// The school base's year grid, its public holidays those of its holidays' table (which lives as
// long as the base and its queries).
template <>
TRequetesPlaces* TBaseXiDor::CreerRequetesReellesVlt<TRequetesPlaces>() {
  const TXiJourFerie* Feries = Table<TXiJourFerie>();
  TRequetesPlaces::TTestJourFerie EstFerie;
  // The function keeps the table's pointer and reads it at each call. Without a table it stays
  // empty instead of holding a null pointer.
  if (Feries) EstFerie = [Feries](TDateTime ADate) { return Feries->EstFerie(ADate); };
  return EnregistrerRequetes(std::make_unique<TRequetesPlaces>(std::move(EstFerie), Parametres<TParametresGrille>(),
                                                                Parametres<TParametresAnnee>(),
                                                                Parametres<TParametresLibelle>()));
}

}  // namespace qv
