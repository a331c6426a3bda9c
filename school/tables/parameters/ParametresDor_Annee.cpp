/*
 * Builds the default school year, derives its weeks from the two dates and the grid, and records
 * changes as commands. Setters check their selector, compare with the stored value and write
 * inside the group change; replays decode a command and call the same setter, so both paths obey
 * the same checks. The week bounds and the domain of the year are derived state: CalculerSemaines
 * has to run after the dates change and before anything reads them.
 */
#include "school/tables/parameters/ParametresDor_Annee.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/AideParametresVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

#include <algorithm>
#include <cmath>

#include "core/base/DateHeure.h"
#include "core/objets/Calendrier.h"
#include "school/tables/parameters/UtilitaireDor_VacancesScolaires.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresAnnee, TParametresBase)

namespace {

// The index of a fortnight's colour; ERangeError for another numerator or frequency number.
size_t IndiceFrequence(Cardinal ANumerateur, Cardinal ANumeroFrequence) {
  // Frequency numbers count from 1 and the array from 0, so 1..4 become 0..3. The getter and the
  // setter of colours both pass through this check before they touch the array.
  if (ANumerateur != TParametresAnnee::cNumerateurQuinzaine || ANumeroFrequence < 1 ||
      ANumeroFrequence > TParametresAnnee::cNombreFrequencesQuinzaine)
    LeverErreurEtendue();
  return ANumeroFrequence - 1;
}

void VerifierNumerateur(Cardinal ANumerateur) {
  if (ANumerateur != TParametresAnnee::cNumerateurQuinzaine) LeverErreurEtendue();
}

}  // namespace

TypeGenrePeriode GenrePeriodeDeFrequence(TypeFrequencePlace AFrequence) {
  switch (AFrequence) {
    case QZ1: return SemaineA;
    case QZ2: return SemaineB;
    default: return SemaineAB;
  }
}

// Not a full inverse of GenrePeriodeDeFrequence: SemaineQ becomes H, which converts back to
// SemaineAB.
TypeFrequencePlace FrequenceDeGenrePeriode(TypeGenrePeriode AGenre) {
  switch (AGenre) {
    case SemaineA: return QZ1;
    case SemaineB: return QZ2;
    default: return H;
  }
}

TParametresAnnee::TParametresAnnee(TParametresGrille* AGrille) : FGrille(AGrille) {}

// The order matters: the dates are settled first, then the weeks, then the periods, notation dates
// and label that are derived from them. The grid must already hold its first day of the week,
// since both the shift below and the weeks depend on it.
void TParametresAnnee::InitialiserValeursPropres() {
  Word Annee, Mois, Jour;
  DecodeDate(Date(), Annee, Mois, Jour);
  FPremiereDate = EncodeDate(Annee, 9, 1);
  // Both ends count, so 363 days later makes 364 days, exactly 52 weeks.
  FDerniereDate = FPremiereDate + 363;
  bool DatesDesVacances = false;
  if (GetPaysCourant() == 0) {
    const TRecuperateurDatesAnneeScolaireZone Vacances(ZoneA, FPremiereDate, FDerniereDate);
    const TDateTime Debut = Vacances.GetDateDebutAnneeScolaire();
    const TDateTime Fin = Vacances.GetDateFinAnneeScolaire();
    // Holidays that frame no year (one bound not found) give no dates.
    if (Vacances.LesVacancesScolairesSontDefinies() && Debut > 0 && Fin > Debut) {
      FPremiereDate = Debut;
      FDerniereDate = Fin;
      DatesDesVacances = true;
    }
  }
  if (!DatesDesVacances) {
    // Adding 7 keeps the operand of % from going negative. If the grid's first day has the value 0
    // and 1 September the value 2, the shift is (0 - 2 + 7) % 7 = 5 days; when they already match
    // it is 0. Moving both dates by the same amount keeps the span at 52 weeks.
    const Integer Decalage =
        (static_cast<Integer>(FGrille->GetPremierJourSemaine()) - TParametresGrille::JourDeSemaine(FPremiereDate) + 7) % 7;
    FPremiereDate += Decalage;
    FDerniereDate += Decalage;
  }
  // Has to precede the periods below, because it may bring FDerniereDate back.
  CalculerSemaines();
  TypeParametresSelonPays Pays;
  ParametresSelonPays(Pays);
  // A negative count is raised to 0 before the cast, which would otherwise wrap it to a huge
  // Cardinal.
  FNombreSemaines = static_cast<Cardinal>(std::max(Pays.NombreSemainesParDefaut, 0));

  FDomainesFrequences = {};
  FCouleursFrequences = {3718890, 16763289, 0, 0};
  FFrequenceActive = true;

  // Integer division keeps the period ends on whole days. For 363 days the quarter is 90 and the
  // half 181, so the first two terms end at +90 and +180 and the first semester at +181. The last
  // term, the last semester and the continuous period take the final date itself, so the remainder
  // of the division is never lost.
  const Int64 Jours = static_cast<Int64>(DateOf(FDerniereDate) - DateOf(FPremiereDate));
  const TDateTime Quart = static_cast<TDateTime>(Jours / 4), Moitie = static_cast<TDateTime>(Jours / 2);
  FDatesFinPeriodeNotationOfficielle[PremierTrimestre] = FPremiereDate + Quart;
  FDatesFinPeriodeNotationOfficielle[SecondTrimestre] = FPremiereDate + 2 * Quart;
  FDatesFinPeriodeNotationOfficielle[TroisiemeTrimestre] = FDerniereDate;
  FDatesFinPeriodeNotationOfficielle[PremierSemestre] = FPremiereDate + Moitie;
  FDatesFinPeriodeNotationOfficielle[SecondSemestre] = FDerniereDate;
  FDatesFinPeriodeNotationOfficielle[PeriodeContinue] = FDerniereDate;

  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

// Widens the two dates to whole grid weeks, then limits the result to 52 weeks. It can change
// FDerniereDate, not only the derived fields, so a caller needing the final date must read it
// afterwards.
void TParametresAnnee::CalculerSemaines() {
  FPremiereDateSemaine = FGrille->DebutSemaine(FPremiereDate);
  FDerniereDateSemaine = FGrille->FinSemaine(FDerniereDate);
  // The difference leaves out one end: 363 is 52 full weeks, while 53 weeks give 370 and are cut
  // back to 363.
  if (FDerniereDateSemaine - FPremiereDateSemaine >= 364) {
    FDerniereDateSemaine = FPremiereDateSemaine + 363;
    FDerniereDate = FDerniereDateSemaine;
  }
  const Integer Derniere = TMethodesCalendrier::NumeroSemaine(FDerniereDateSemaine, FPremiereDateSemaine, false);
  FDomaineAnnee = TypeDomaine();
  FDomaineAnnee.InclureIntervalle(1, std::min(Derniere, 52));
}

const TypeDomaine& TParametresAnnee::GetDomaineFrequence(TypeFrequencePlace AFrequence) const {
  return FDomainesFrequences[EnumerationVerifiee<TypeFrequencePlace>(AFrequence)];
}

Integer TParametresAnnee::GetCouleurFrequence(Cardinal ANumerateur, Cardinal ANumeroFrequence) const {
  return FCouleursFrequences[IndiceFrequence(ANumerateur, ANumeroFrequence)];
}

Boolean TParametresAnnee::GetFrequenceActive(Cardinal ANumerateur) const {
  VerifierNumerateur(ANumerateur);
  return FFrequenceActive;
}

TDateTime TParametresAnnee::GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode) const {
  return FDatesFinPeriodeNotationOfficielle[EnumerationVerifiee<TypePeriodeNotationOfficielle>(APeriode)];
}

void TParametresAnnee::SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine) {
  // The check comes before the indexing, and the reference then serves both for the comparison and
  // as the place ModifierChamp writes to.
  TypeDomaine& Domaine = FDomainesFrequences[EnumerationVerifiee<TypeFrequencePlace>(AFrequence)];
  ModifierChamp(cOperationDomaineFrequence,
                {CreerParametreCardinal(static_cast<Cardinal>(AFrequence), u"FP"), CreerParametreDomaine(ADomaine, u"DM")},
                Domaine, ADomaine);
}

void TParametresAnnee::SetCouleurFrequence(Cardinal ANumerateur, Cardinal ANumeroFrequence, Integer ACouleur) {
  Integer& Couleur = FCouleursFrequences[IndiceFrequence(ANumerateur, ANumeroFrequence)];
  ModifierChamp(cOperationCouleurFrequence,
                {CreerParametreCardinal(ANumerateur, u"NU"), CreerParametreCardinal(ANumeroFrequence, u"NF"),
                 CreerParametreInteger(ACouleur, u"CO")},
                Couleur, ACouleur);
}

void TParametresAnnee::SetFrequenceActive(Cardinal ANumerateur, Boolean AActive) {
  VerifierNumerateur(ANumerateur);
  // Here "NF" carries the numerator, whereas the colour command uses "NU" for it and "NF" for the
  // frequency number. RejouerFrequenceActive reads it the same way.
  ModifierChamp(cOperationFrequenceActive,
                {CreerParametreCardinal(ANumerateur, u"NF"), CreerParametreBooleen(AActive, u"AC")}, FFrequenceActive,
                AActive);
}

// The last date comes before the first one; both have the same type, so swapped arguments would
// compile silently.
void TParametresAnnee::SetPremiereEtDerniereDate(Boolean AForcer, TDateTime ADerniereDate, TDateTime APremiereDate) {
  const bool Change = APremiereDate != FPremiereDate || ADerniereDate != FDerniereDate;
  if (!Change && !AForcer) return;
  // Declared outside the lambda because its address goes to the group change as the event's
  // argument. It is filled after CalculerSemaines, so it holds the last date as limited to 52
  // weeks, while "PD" in the command keeps the date that was asked for.
  TypeDatesAnneeScolaireParametres Dates;
  const TParametresModification Parametres{CreerParametreDateTime(APremiereDate, u"PP"),
                                           CreerParametreDateTime(ADerniereDate, u"PD"),
                                           CreerParametreBooleen(AForcer, u"PF")};
  ModifierGroupe(
      cOperationPremiereEtDerniereDate, Parametres, static_cast<Integer>(Parametres.size()), 1,
      [&] {
        FPremiereDate = APremiereDate;
        FDerniereDate = ADerniereDate;
        CalculerSemaines();
        Dates = {FPremiereDate, FDerniereDate};
      },
      Change ? std::optional<String>(u"DATESANNEESCOLAIRE") : std::nullopt, &Dates);
}

void TParametresAnnee::SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate) {
  TDateTime& Fin = FDatesFinPeriodeNotationOfficielle[EnumerationVerifiee<TypePeriodeNotationOfficielle>(APeriode)];
  ModifierChamp(cOperationDateFinPeriodeNotationOfficielle,
                {CreerParametreCardinal(static_cast<Cardinal>(APeriode), u"PER"), CreerParametreDateTime(ADate, u"DATE")},
                Fin, ADate);
}

Integer TParametresAnnee::NumeroSemaineDeDate(TDateTime ADate, Boolean& AEstDansAnnee) const {
  AEstDansAnnee = false;
  // Dropping the time keeps an evening hour on the last day from counting as after the year.
  const TDateTime Jour = DateOf(ADate);
  if (Jour < FPremiereDateSemaine) return 0;
  if (Jour > FDerniereDateSemaine)
    return TMethodesCalendrier::NumeroSemaine(FDerniereDateSemaine, FPremiereDateSemaine, false);
  AEstDansAnnee = true;
  return TMethodesCalendrier::NumeroSemaine(Jour, FPremiereDateSemaine, false);
}

void TParametresAnnee::DatesDeDomaine(const TypeDomaine& ADomaine, TDateTime& ADebut, TDateTime& AFin) const {
  if (ADomaine.EstVide()) {
    ADebut = AFin = FDerniereDate;
    return;
  }
  // Week n starts 7 * (n - 1) days after the first week's start and ends 7 * n - 1 days after it:
  // weeks 3 to 5 run from +14 to +34. The bounds are then needed because the first and last weeks
  // may stretch beyond the year's own dates.
  ADebut = std::max(FPremiereDateSemaine + 7.0 * (ADomaine.PremiereSemaine() - 1), FPremiereDate);
  AFin = std::min(FPremiereDateSemaine + 7.0 * ADomaine.DerniereSemaine() - 1, FDerniereDate);
}

void TParametresAnnee::DomaineDeDates(TypeDomaine& ADomaine, TDateTime ADateFin, TDateTime ADateDebut) const {
  // The end arrives before the start in this method's parameters, but CreerDepuisDates takes the
  // start first.
  ADomaine = TMethodesDomaine::CreerDepuisDates(ADateDebut, ADateFin, FPremiereDateSemaine);
}

TDateTime TParametresAnnee::DateDansAnnee(TDateTime ADate) const {
  const TDateTime D = ADate == 0 ? Date() : ADate;
  // std::clamp requires a lower bound not above the upper one; the max ensures it even if the last
  // date precedes the first, and the result is then FPremiereDate.
  return std::clamp(D, FPremiereDate, std::max(FPremiereDate, FDerniereDate));
}

void TParametresAnnee::RejouerDomaineFrequence(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  // The number read from the command is checked before it is used as an enumeration value.
  static_cast<TParametresAnnee&>(AObjet).SetDomaineFrequence(
      EnumerationVerifiee<TypeFrequencePlace>(AParametres.GetCardinal(u"FP")), AParametres.GetDomaine(u"DM"));
}

void TParametresAnnee::RejouerCouleurFrequence(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresAnnee&>(AObjet).SetCouleurFrequence(AParametres.GetCardinal(u"NU"), AParametres.GetCardinal(u"NF"),
                                                             AParametres.GetInteger(u"CO"));
}

void TParametresAnnee::RejouerFrequenceActive(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresAnnee&>(AObjet).SetFrequenceActive(AParametres.GetCardinal(u"NF"), AParametres.GetBoolean(u"AC"));
}

void TParametresAnnee::RejouerPremiereEtDerniereDate(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  // The command carries no weeks: the setter computes them again from the replayed dates and the
  // grid's current settings.
  static_cast<TParametresAnnee&>(AObjet).SetPremiereEtDerniereDate(
      AParametres.GetBoolean(u"PF"), AParametres.GetDateTime(u"PD"), AParametres.GetDateTime(u"PP"));
}

void TParametresAnnee::RejouerDateFinPeriodeNotationOfficielle(TParametresBase& AObjet,
                                                              const TDictionnaireParametres& AParametres) {
  static_cast<TParametresAnnee&>(AObjet).SetDateFinPeriodeNotationOfficielle(
      EnumerationVerifiee<TypePeriodeNotationOfficielle>(AParametres.GetCardinal(u"PER")), AParametres.GetDateTime(u"DATE"));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresAnnee)

}  // namespace qv
