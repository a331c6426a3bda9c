// The year grid of places: conversions between place numbers, weeks, dates and times of day,
// and which places are worked.
//
// Time is counted in places, the slots into which the grid cuts each day: P places a day
// (places per sequence x sequences per day), W = 7 x P a week. An absolute place counts from 0
// at the first place of D0, the first day of the school year's first week: its day is
// D0 + p div P, its week (p div W) + 1, its place in the week p mod W (over all seven days), its
// place in the day p mod P. An open place counts over the open days of the grid week only:
// (rank of the day among open days) x P + place in the day. Places before D0 are negative.
//
// A date is worked when it lies in the school year, its grid day is open and it is no public
// holiday; a place is worked when its date is and its half-day is not marked free. With no grid
// (P = 0) nothing divides: the conversions answer 0 and no place is worked. The arithmetic runs
// on 64 bits; a place that does not fit a place number (a grid of very many places a day, a far
// date or week) raises ERangeError.
#pragma once

#include <functional>
#include <optional>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TParametresLibelle;

class TRequetesPlaces : public TRequetesXi {
 public:
  // Whether a date is a public holiday.
  using TTestJourFerie = std::function<bool(TDateTime)>;

  // None of the objects is owned. Without a holiday test no date is a holiday.
  TRequetesPlaces(TTestJourFerie AEstFerie, TParametresGrille* AGrille, TParametresAnnee* AAnnee,
                  TParametresLibelle* ALibelle);

  // Conversions.
  Integer PlaceAnnuelleDePlaceEtSemaine(Integer APlaceOuvree, Integer ASemaine) const;
  // The open place of p, its week and whether its day is open.
  Integer PlaceEtSemaineDePlaceAnnuelle(Integer APlace, Integer& ASemaine, bool& AOuvert) const;
  // The week of p and its place in the week.
  Integer SemaineDePlace(Integer APlace, Integer& APlaceSemaine) const;
  // A place of a closed day gives N x P (one past the last open place) and false.
  Integer PlaceOuvreeDePlaceSemaine(Integer APlaceSemaine, bool& AOuvert) const;
  Integer PlaceSemaineDePlaceOuvree(Integer APlaceOuvree) const;
  TDateTime DateDePlace(Integer APlace) const;
  // Negative before D0.
  Integer PremierePlaceDeDate(TDateTime ADate) const;
  TDateTime DateDePlaceOuvreeEtSemaine(Integer APlaceOuvree, Integer ASemaine) const;
  // The grid day (0 = the grid week's first weekday) of a date, of a place.
  Integer IndiceJourDeDate(TDateTime ADate) const;
  Integer IndiceJourDePlace(Integer APlace) const;
  // The grid day of the open day of rank q div P, and that rank; N for both when there is none.
  Integer JourDePlaceOuvree(Integer APlaceOuvree, Integer& ARang) const;
  // The place of the day of a time (cut to the second): 0 before the first start, P - 1 from
  // the last end; none when no place holds it (start times that do not increase).
  std::optional<Integer> PlaceDuJourDeHeure(TDateTime AHeure) const;
  std::optional<Integer> PlaceDeDateHeure(TDateTime ADateHeure) const;
  // The date of p and the start (or, with AFin, the end) time of its place from the hour labels.
  TDateTime DateHeureDePlace(Integer APlace, bool AFin) const;
  Integer DebutDemiJourneeDePlace(Integer APlace) const;
  // p moved by AOffset places inside its day: at most the next day's first place, at least
  // ABorneInferieure places before the day's first place, never below place 0.
  Integer DecalerPlaceDansJour(Integer APlace, Integer AOffset, Byte ABorneInferieure) const;

  // Tests.
  bool EstPlaceApresMidi(Integer APlace) const;
  bool EstPlaceDuJourApresMidi(Integer APlace) const;
  bool EstDateTravaillee(bool AAvecJoursFeries, TDateTime ADate) const;
  bool EstJourTravailleDePlace(Integer APlace) const;
  // Holidays not tested.
  bool EstDemiJourneeLibre(Integer APlace) const;
  bool EstDemiJourneeLibreTravaillee(Integer APlace) const;
  bool EstPlaceTravaillee(Integer APlace) const;

  // Moves to worked places; at the year's bounds the answer may be a place that is not worked.
  Integer PlaceTravailleeSuivante(Integer APlace, bool AParDemiJournee) const;
  Integer PlaceTravailleePrecedente(Integer APlace, bool AParDemiJournee) const;
  Integer PlaceTravailleeOuSuivante(Integer APlace) const;
  Integer PlaceTravailleeOuPrecedente(Integer APlace) const;

  // The weeks of ASemaines whose date of that open place is a public holiday.
  TypeDomaine SemainesFerieesDePlace(Integer APlaceOuvree, const TypeDomaine& ASemaines) const;

 private:
  Integer P() const;
  // On 64 bits: seven times a large day passes 32 bits.
  Int64 W() const { return Int64{7} * P(); }
  bool EstFerie(TDateTime ADate) const { return FEstFerie && FEstFerie(ADate); }
  bool EstDansAnnee(TDateTime ADate) const;

  TTestJourFerie FEstFerie;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TParametresLibelle* FLibelle;
};

}  // namespace qv
