// The school year as a base parameter object: its first and last dates and the weeks they span,
// the number of weeks, the weeks and colours of the fortnightly alternation, the ends of the
// official notation periods, the notation dates and the year's label. Each change is one "MP"
// command of the block "ANNEE" (tables/ParametresBase.h):
//
//   op  setter                              parameters
//    1  SetNombreSemaines                   "": Cardinal
//    2  SetDomaineFrequence                 "FP": Cardinal (frequency), "DM": weeks
//    3  SetCouleurFrequence                 "NU": Cardinal (numerator), "NF": Cardinal (frequency number), "CO": Integer
//    4  SetFrequenceActive                  "NF": Cardinal (numerator), "AC": Boolean
//    5  SetPremiereEtDerniereDate           "PP": date (first), "PD": date (last), "PF": Boolean (forced)
//    9  SetDateNotationDebut                "": date
//   10  SetDateNotationFin                  "": date
//   11  SetAnneeScolaire                    "": String
//   12  SetDateFinPeriodeNotationOfficielle "PER": Cardinal (period), "DATE": date
//
// Commands are replayed from base files and from peers: a frequency outside H..QZ2, a numerator
// other than 2, a frequency number outside 1..4 or a period outside the six official ones
// raises ERangeError and stores nothing, from a caller as from a replay.
//
// The weeks of the year follow every change of the two dates: PremiereDateSemaine is the grid's
// start of the week of PremiereDate, DerniereDateSemaine its end of the week of DerniereDate,
// the whole never longer than 52 weeks (DerniereDate is brought back to the last day of week 52
// when the dates are further apart). Declared in ParametresDor_Annee.parametres.
#pragma once

#include <array>

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "tables/ParametresBase.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Annee.parametres.h"

namespace qv {

QV_ENUMERATION(TypePeriodeNotationOfficielle, PremierTrimestre, SecondTrimestre, TroisiemeTrimestre,
               PremierSemestre, SecondSemestre, PeriodeContinue)
QV_ENUMERATION(TypeGenrePeriode, SemaineA, SemaineB, SemaineAB, SemaineQ)
// Every week, the first and the second week of a fortnight.
QV_ENUMERATION(TypeFrequencePlace, H, QZ1, QZ2)
using TypeChoixFrequencePlace = TEnsemble<TypeFrequencePlace>;

// QZ1: SemaineA, QZ2: SemaineB, otherwise SemaineAB.
TypeGenrePeriode GenrePeriodeDeFrequence(TypeFrequencePlace AFrequence);
// SemaineA: QZ1, SemaineB: QZ2, otherwise H.
TypeFrequencePlace FrequenceDeGenrePeriode(TypeGenrePeriode AGenre);

// What the event "DATESANNEESCOLAIRE" carries (its argument points to it): the year's dates once
// the weeks are computed.
struct TypeDatesAnneeScolaireParametres {
  TDateTime PremiereDate = 0;
  TDateTime DerniereDate = 0;
};

class TParametresAnnee : public TParametresBase {
  // InitialiserValeurs: the defaults of a new base. The dates: for the French edition, the school
  // year of zone A that "vacances.xml" gives for 1 September of the clock's year; otherwise (or
  // when it gives none) 1 September of the clock's year and 363 days later, both moved forward to
  // the grid's first day of the week. Then the weeks, the country's number of weeks, no frequency
  // weeks, the fortnight's colours (3718890, 16763289, 0, 0) and activity, the official periods
  // (the year cut in quarters and halves, whole days), the notation dates on the year's and the
  // label of the year ("2026-2027").
  QV_PARAMETRES(TParametresAnnee)

  // The only numerator of an alternation (a fortnight) and its frequency numbers.
  static constexpr Cardinal cNumerateurQuinzaine = 2;
  static constexpr Cardinal cNombreFrequencesQuinzaine = 4;

  // The grid gives the weeks' first day; it lives as long as this object.
  explicit TParametresAnnee(TParametresGrille* AGrille);

  TParametresGrille* GetGrille() const noexcept { return FGrille; }
  const TypeDomaine& GetDomaineFrequence(TypeFrequencePlace AFrequence) const;
  // ERangeError for a numerator other than 2 or a frequency number outside 1..4.
  Integer GetCouleurFrequence(Cardinal ANumerateur, Cardinal ANumeroFrequence) const;
  Boolean GetFrequenceActive(Cardinal ANumerateur) const;
  TDateTime GetPremiereDate() const noexcept { return FPremiereDate; }
  TDateTime GetDerniereDate() const noexcept { return FDerniereDate; }
  TDateTime GetPremiereDateSemaine() const noexcept { return FPremiereDateSemaine; }
  TDateTime GetDerniereDateSemaine() const noexcept { return FDerniereDateSemaine; }
  const TypeDomaine& GetDomaineAnnee() const noexcept { return FDomaineAnnee; }
  // The stored end of that official period (ERangeError outside the six).
  TDateTime GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode) const;

  // Setters: nothing when the value is unchanged; otherwise one "MP" command (none while
  // replaying).
  // Compared on weeks 1..52 only.
  void SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine);
  void SetCouleurFrequence(Cardinal ANumerateur, Cardinal ANumeroFrequence, Integer ACouleur);
  void SetFrequenceActive(Cardinal ANumerateur, Boolean AActive);
  // Forced, it runs (and records) even for unchanged dates. The weeks are computed again; when
  // a date really changed, "PARAMBASE", "TParametresAnnee", "ApresModification",
  // "DATESANNEESCOLAIRE" is raised with the year's dates (TypeDatesAnneeScolaireParametres).
  void SetPremiereEtDerniereDate(Boolean AForcer, TDateTime ADerniereDate, TDateTime APremiereDate);
  void SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate);

  // The week of ADate counted from PremiereDateSemaine (whole days div 7, plus 1) and true; a
  // date after DerniereDateSemaine gives the last week and false; a date before
  // PremiereDateSemaine gives 0 and false.
  Integer NumeroSemaineDeDate(TDateTime ADate, Boolean& AEstDansAnnee) const;
  // The first and last days of the weeks, kept within PremiereDate..DerniereDate; DerniereDate
  // twice for no week.
  void DatesDeDomaine(const TypeDomaine& ADomaine, TDateTime& ADebut, TDateTime& AFin) const;
  // The weeks from that of ADateDebut to that of ADateFin (TMethodesDomaine::CreerDepuisDates).
  void DomaineDeDates(TypeDomaine& ADomaine, TDateTime ADateFin, TDateTime ADateDebut) const;
  // ADate (the clock's day when 0) brought within PremiereDate..DerniereDate.
  TDateTime DateDansAnnee(TDateTime ADate) const;
  Boolean EstDansAnnee(TDateTime ADate) const { return FPremiereDate <= ADate && ADate <= FDerniereDate; }

 private:
  void CalculerSemaines();
  // One "MP" command AOperation described by AParametres when AChamp differs from AValeur.
  template <class T>
  void ModifierChamp(Integer AOperation, const TParametresModification& AParametres, T& AChamp, const T& AValeur) {
    if (AChamp == AValeur) return;
    ModifierGroupe(AOperation, AParametres, static_cast<Integer>(AParametres.size()), 1, [&] { AChamp = AValeur; });
  }

  TParametresGrille* FGrille;

  QV_PARAMETRES_DECLARES_TParametresAnnee
};

}  // namespace qv
