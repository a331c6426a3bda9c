/*
 * Changes the school year's dates and brings the dated records into line with them. The two entry
 * points, one for the first date and one for the last, run in a transaction: they note the old
 * bounds, write the new ones, then shift or cut absences, late arrivals, punishments, courses and
 * text books, and then adjust class and group assignments, holidays, exemptions and notation
 * dates. Records are rewritten through their own services. The old bounds must be read first,
 * because the settings object is changed in place and the later steps compare old with new.
 */
#include "school/services/communication/ServiceParametresAnnee.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/objets/Calendrier.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/core/ServiceCoursVlt.interface.h"
#include "school/services/life/ServiceDispense.interface.h"
#include "school/services/core/ServiceJourFerie.interface.h"
#include "school/services/assessment/ServicePeriodeNotation.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationClasse.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "services/ServiceDeListe.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceParametresAnnee, TServiceParametresBase)
TServiceParametresAnnee::TServiceParametresAnnee(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceParametresBase(AListeProxies, ABase) {
  Recenser<IServiceParametresAnnee>(MasqueServicesBaseScolaire());
}
QV_SERVICE_LOCAL(TServiceParametresAnnee)

namespace {

// Drops the time of day, so that comparisons and differences are made in whole days.
Double Jour(TDateTime ADate) { return std::floor(ADate); }

// A record whose rewrite failed, kept with its last error.
struct TypeEnAttente {
  String Nom;
  // Run again in later rounds, after the loop that built it has ended, so it must hold its data by
  // value.
  std::function<void()> Action;
  // Replaced at each failed retry, so the final message gives the latest cause, not the first.
  String Erreur;
};

// Runs the action; on failure keeps it for the rounds.
void EssayerOuMettreDeCote(std::vector<TypeEnAttente>& ADeCote, String ANom, std::function<void()> AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    // Only Exception is set aside; anything else thrown leaves the loop and reaches the
    // transaction.
    ADeCote.push_back({std::move(ANom), std::move(AAction), E.Message()});
  }
}

// The set-aside records retried in rounds, from the last towards the first, each success
// leaving the set; a round placing none refuses the call with the first record left.
void PlacerEnTours(std::vector<TypeEnAttente>& ADeCote) {
  // Ends in every case: a round either shrinks the set or throws. Suppose A must take the place B
  // still holds: A fails and is set aside, B moves, and the first round then places A.
  while (!ADeCote.empty()) {
    bool Place = false;
    // Going down from the end lets a success be erased at once, since the indexes still to visit
    // are lower and do not move.
    for (size_t I = ADeCote.size(); I-- > 0;) {
      try {
        ADeCote[I].Action();
        ADeCote.erase(ADeCote.begin() + static_cast<std::ptrdiff_t>(I));
        Place = true;
      } catch (const Exception& E) {
        ADeCote[I].Erreur = E.Message();
      }
    }
    if (!Place)
      throw Exception(ADeCote.front().Nom + u" : aucune place dans l'année (" + ADeCote.front().Erreur + u")");
  }
}

String NomArticle(const char16_t* AGenre, Cardinal ANumero) {
  return String(AGenre) + u" " + IntToStr(static_cast<Int64>(ANumero));
}

// The notation period that stands for an official period; none for the continuous one.
TypeGenrePeriodeNotation GenreDePeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) {
  switch (APeriode) {
    case PremierTrimestre: return pnTrimestre1;
    case SecondTrimestre: return pnTrimestre2;
    case TroisiemeTrimestre: return pnTrimestre3;
    case PremierSemestre: return pnSemestre1;
    case SecondSemestre: return pnSemestre2;
    default: return pnUtilisateur;
  }
}

Word AnneeDe(TDateTime ADate) {
  Word A = 0, M = 0, J = 0;
  DecodeDate(ADate, A, M, J);
  return A;
}

// The year's first and last places for its stored dates, counted from the calendar's first day.
struct TypePlacesAnnee {
  Int64 Premiere = 0;
  Int64 Derniere = 0;
  // Number of grid places in one day, the factor between days and places.
  Int64 ParJour = 0;
  bool Contient(Int64 APlace) const { return APlace >= Premiere && APlace <= Derniere; }
};

TypePlacesAnnee PlacesAnnee(const TParametresAnnee& AAnnee) {
  TypePlacesAnnee P;
  P.ParJour = AAnnee.GetGrille()->PlacesParJour();
  const Int64 Calendrier = static_cast<Int64>(Jour(AAnnee.GetPremiereDateSemaine()));
  // With 20 places a day and a first date 2 days after the calendar's first day, this gives (2 -
  // 0) * 20 = 40.
  P.Premiere = (static_cast<Int64>(Jour(AAnnee.GetPremiereDate())) - Calendrier) * P.ParJour;
  // The last day counts in full, hence the + 1 and the - 1: a last date 9 days after the
  // calendar's first day gives (9 + 1) * 20 - 1 = 199.
  P.Derniere = (static_cast<Int64>(Jour(AAnnee.GetDerniereDate())) - Calendrier + 1) * P.ParJour - 1;
  return P;
}

}  // namespace

// Read here rather than by Objet, whose template is defined in the settings services' own unit.
TParametresAnnee& TServiceParametresAnnee::Annee() const { return *Base().Parametres<TParametresAnnee>(); }

// Runs the operation between the start and the end of a transaction. Whatever is thrown cancels it
// and is thrown on, so the caller sees the original failure; a null transaction is tolerated on
// that path.
template <class F>
void TServiceParametresAnnee::DansTransaction(F&& AOperation) {
  TRef<ITransactionBase> T = DebuterTransaction();
  try {
    AOperation();
  } catch (...) {
    if (T) T->Annuler();
    throw;
  }
  TerminerTransaction(T, nullptr);
}

// The setter takes the last date before the first, the reverse of this method's order. The
// notation dates are adjusted only when the last date differs from the one read beforehand.
void TServiceParametresAnnee::ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere,
                                                             Boolean AForcer) {
  const TDateTime Avant = Annee().GetDerniereDate();
  Annee().SetPremiereEtDerniereDate(AForcer, AValeurDerniere, AValeurPremiere);
  if (AValeurDerniere != Avant) AjusterDerniereDate();
}

// Brings the notation dates back inside a year whose last date has changed. The third term, the
// second semester and the continuous period end on the new last date in any case; the earlier ends
// move only if they now fall after it.
void TServiceParametresAnnee::AjusterDerniereDate() {
  const TParametresAnnee& A = Annee();
  const TDateTime L = A.GetDerniereDate();
  const TDateTime F = A.GetPremiereDate();
  const Int64 Jours = static_cast<Int64>(Jour(L) - Jour(F));
  const Int64 Q = Jours / 4;
  const Int64 H = Jours / 2;
  ModifierDateNotationFin(L);
  const auto Apres = [&](TypePeriodeNotationOfficielle P) { return A.GetDateFinPeriodeNotationOfficielle(P) > L; };
  // Quarters are cut in whole days: a year with 301 days between its bounds gives Q = 75 and H =
  // 150, so the first term ends at F + 75, the second at F + 150 and the first semester at F +
  // 150.
  if (Apres(PremierTrimestre)) ModifierDateFinPeriodeNotationOfficielle(PremierTrimestre, F + Q);
  if (Apres(SecondTrimestre)) ModifierDateFinPeriodeNotationOfficielle(SecondTrimestre, F + 2 * Q);
  ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, L);
  if (Apres(PremierSemestre)) ModifierDateFinPeriodeNotationOfficielle(PremierSemestre, F + H);
  ModifierDateFinPeriodeNotationOfficielle(SecondSemestre, L);
  ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, L);
  auto* Periodes = BaseXi()->ChercherTable<TXiPeriodeNotation>();
  if (!Periodes) return;
  TRef<IServicePeriodeNotation> Service;
  for (const Cardinal N : Periodes->ListeNumeros()) {
    if (!Periodes->ArticleExiste(N)) continue;
    const TypePeriodeNotation P = Periodes->Lire(N);
    // A period that starts before the last date and ends no later than it still fits and is left
    // alone.
    if (P.DateDebut < L && P.DateFin <= L) continue;
    if (!Service) Service = ServiceRecense<IServicePeriodeNotation>(ListeProxies());
    // The start moves back before the end does; in the other order the end would for a moment lie
    // before a start that is later than L.
    if (P.DateDebut >= L) Service->ModifierDateDebut(N, L);
    Service->ModifierDateFin(N, L);
  }
}

void TServiceParametresAnnee::ModifierNombreSemaines(Cardinal AValeur) { Annee().SetNombreSemaines(AValeur); }
void TServiceParametresAnnee::ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                                         Boolean) {
  Annee().SetDomaineFrequence(AFreqPlace, AValeur);
}
void TServiceParametresAnnee::ModifierCouleursFrequences(Cardinal ANumerateur, Cardinal ANumeroFreq, Integer AValeur) {
  Annee().SetCouleurFrequence(ANumerateur, ANumeroFreq, AValeur);
}
void TServiceParametresAnnee::ModifierFrequencesActives(Cardinal ANumerateur, Boolean AValeur) {
  Annee().SetFrequenceActive(ANumerateur, AValeur);
}
void TServiceParametresAnnee::ModifierAnneeScolaire(const String& AAnneeScolaire) {
  Annee().SetAnneeScolaire(AAnneeScolaire);
}

// Sets an official period's end and carries along the class closing dates that were still equal to
// the old end. A closing date on another day is taken as set on its own and stays.
void TServiceParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode,
                                                                       TDateTime ADate) {
  // Read before the setter runs, since the comparison below needs the old end.
  const Double Avant = Jour(Annee().GetDateFinPeriodeNotationOfficielle(APeriode));
  Annee().SetDateFinPeriodeNotationOfficielle(APeriode, ADate);
  const TypeGenrePeriodeNotation Genre = GenreDePeriodeOfficielle(APeriode);
  // The continuous period has no predefined period behind it, so there are no class relations to
  // follow.
  if (Genre == pnUtilisateur) return;
  auto* Periodes = BaseXi()->ChercherTable<TXiPeriodeNotation>();
  auto* Relations = BaseXi()->ChercherTable<TXiRelationPeriodeNotationClasse>();
  if (!Periodes || !Relations) return;
  const Cardinal Periode = Periodes->GetNumeroPeriodePredefinie(Genre);
  if (Periode == 0) return;
  TRef<IServiceRelationPeriodeNotationClasse> Service;
  for (const Cardinal N : Relations->GetListeRelationsDePeriode(Periode)) {
    // With an old end on day 75, a class closing on day 75 follows to the new date, while one
    // closing on day 80 keeps it.
    if (Jour(Relations->Lire(N).DateClotureVS) != Avant) continue;
    if (!Service) Service = ServiceRecense<IServiceRelationPeriodeNotationClasse>(ListeProxies());
    Service->ModifierDateClotureVS(N, ADate);
  }
}

// Keeps the start no later than the end by exchanging roles: with 10 to 20 stored, a new start of
// 30 stores 20 as the start and 30 as the end. The call to the other setter then meets an ordered
// pair, so the two do not call each other again.
void TServiceParametresAnnee::ModifierDateNotationDebut(TDateTime ADateNotationDebut) {
  TParametresAnnee& A = Annee();
  if (ADateNotationDebut > A.GetDateNotationFin()) {
    A.SetDateNotationDebut(A.GetDateNotationFin());
    ModifierDateNotationFin(ADateNotationDebut);
  } else {
    A.SetDateNotationDebut(ADateNotationDebut);
  }
}
// The mirror case: with 10 to 20 stored, a new end of 5 stores 10 as the end and 5 as the start.
void TServiceParametresAnnee::ModifierDateNotationFin(TDateTime ADateNotationFin) {
  TParametresAnnee& A = Annee();
  if (ADateNotationFin >= A.GetDateNotationDebut()) {
    A.SetDateNotationFin(ADateNotationFin);
  } else {
    A.SetDateNotationFin(A.GetDateNotationDebut());
    ModifierDateNotationDebut(ADateNotationFin);
  }
}

// Moves the first date and, where needed, the last one, then realigns the records. The tables are
// shifted before the assignments are adjusted, and the notation dates are reset after the year's
// bounds are final.
TRef<IResultat> TServiceParametresAnnee::AffecterPremiereDate(TDateTime APremiereDate, Boolean AffecterDerniereDate,
                                                              Boolean AForcerAnneeScolaire,
                                                              Boolean APourConstructionBaseExemple, Boolean AForcer) {
  DansTransaction([&] {
    const TParametresAnnee& A = Annee();
    // Copies, not references: A sees the settings as they change, so the old bounds would be lost
    // after the write below.
    const TDateTime F0 = A.GetPremiereDate();
    const TDateTime L0 = A.GetDerniereDate();
    const TDateTime C0 = A.GetPremiereDateSemaine();
    const TDateTime S = DebutSemaine(APremiereDate, static_cast<Integer>(A.GetGrille()->GetPremierJourSemaine()));
    TDateTime Derniere = L0;
    // Limits the calendar to 52 weeks, 364 days from S to S + 363. With S on day 100 the last date
    // becomes 463 if the caller asks for it, if the new first date is past the old last one, or if
    // the calendar's last day is 464 or later.
    if (AffecterDerniereDate || APremiereDate > L0 || !(S + 364 > A.GetDerniereDateSemaine())) Derniere = S + 363;
    GetServiceParametresAnnee(ListeProxies())->ModifierPremiereEtDerniereDate(APremiereDate, Derniere, AForcer);
    const bool PremiereChangee = A.GetPremiereDate() != F0;
    const bool Changee = PremiereChangee || A.GetDerniereDate() != L0;
    // For the sample base neither the dated tables nor the assignments are touched; holidays and
    // exemptions still are when a bound has changed.
    if (!APourConstructionBaseExemple) {
      DecalerTablesDatees(C0);
      if (Changee) AjusterAffectations(F0, L0);
    }
    if (Changee) {
      ServiceRecense<IServiceJourFerie>(ListeProxies())->VerifierPourAnnee();
      AjusterDispenses();
    }
    if (PremiereChangee) ReinitialiserDatesNotation();
    // The school year's label is rewritten on request, or when the first date passes into another
    // calendar year; a move within the same one leaves it.
    if (AForcerAnneeScolaire || AnneeDe(A.GetPremiereDate()) != AnneeDe(F0))
      Annee().SetAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(A.GetPremiereDate()));
  });
  return nullptr;
}

// Moves the last date and pulls the first date along when the span would no longer fit. A changed
// first date needs the full shift of the tables; otherwise cutting what lies past the new end is
// enough.
TRef<IResultat> TServiceParametresAnnee::AffecterDerniereDate(TDateTime ADerniereDate) {
  DansTransaction([&] {
    const TParametresAnnee& A = Annee();
    const TDateTime F0 = A.GetPremiereDate();
    const TDateTime L0 = A.GetDerniereDate();
    const TDateTime C0 = A.GetPremiereDateSemaine();
    const TDateTime K0 = A.GetDerniereDateSemaine();
    // The last day of the week that holds the new last date.
    const TDateTime W = DebutSemaine(ADerniereDate, static_cast<Integer>(A.GetGrille()->GetPremierJourSemaine())) + 6;
    TDateTime Premiere = F0;
    // W - 363 is the earliest first date for 52 weeks ending on W: with W on day 463, a first date
    // of 93 becomes 100, and one of 100 stays. The first date is also replaced when the new last
    // date comes before it.
    if (ADerniereDate < F0 || F0 < W - 363) Premiere = W - 363;
    ModifierPremiereEtDerniereDate(Premiere, ADerniereDate, false);
    const bool PremiereChangee = A.GetPremiereDate() != F0;
    const bool Changee = PremiereChangee || A.GetDerniereDate() != L0;
    if (PremiereChangee)
      DecalerTablesDatees(C0);
    else if (Changee)
      TronquerTablesDatees(K0);
    AjusterAffectations(F0, L0);
    ServiceRecense<IServiceJourFerie>(ListeProxies())->VerifierPourAnnee();
    AjusterDispenses();
    if (PremiereChangee) ReinitialiserDatesNotation();
    if (AnneeDe(A.GetPremiereDate()) != AnneeDe(F0))
      Annee().SetAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(A.GetPremiereDate()));
  });
  return nullptr;
}

// Rewrites stored places so that they keep their real dates after the calendar's first day has
// moved. Places are counted from that day, so a later start lowers them; what then falls outside
// the year is cut or deleted.
void TServiceParametresAnnee::DecalerTablesDatees(TDateTime APremierJourCalendrierAvant) {
  const TParametresAnnee& A = Annee();
  const TypePlacesAnnee P = PlacesAnnee(A);
  const Double C = Jour(A.GetPremiereDateSemaine());
  const Double C0 = Jour(APremierJourCalendrierAvant);
  // A calendar starting 7 days later with 20 places a day gives 140, so place 150 becomes 10.
  const Int64 Decalage = static_cast<Int64>((C - C0) * static_cast<Double>(P.ParJour));
  // Opposite in sign to the place shift: the same move of 7 days later gives -1 week.
  const Integer Semaines = static_cast<Integer>((static_cast<Int64>(C0) - static_cast<Int64>(C)) / 7);

  std::vector<TypeEnAttente> DeCote;
  if (auto* Absences = BaseXi()->ChercherTable<TXiAbsenceEleve>()) {
    TRef<IServiceAbsenceEleve> Service;
    for (const Cardinal N : Absences->ListeNumeros()) {
      if (!Absences->ArticleExiste(N)) continue;
      TypeAbsenceEleve Absence = Absences->Lire(N);
      // An open absence holds a marker instead of an end place, so that value is neither shifted
      // nor cut.
      const bool Ouverte = Absence.PlaceFin == TXiAbsenceEleve::cPlaceFinOuverte;
      const Int64 Debut = std::max<Int64>(static_cast<Int64>(Absence.PlaceDebut) - Decalage, P.Premiere);
      const Int64 Fin = Ouverte ? static_cast<Int64>(Absence.PlaceFin)
                                : std::min<Int64>(static_cast<Int64>(Absence.PlaceFin) - Decalage, P.Derniere);
      if (!Service) Service = ServiceRecense<IServiceAbsenceEleve>(ListeProxies());
      // Cutting both ends turns an absence wholly outside the year into a reversed span: with a
      // first place of 40, a shifted 10 to 19 becomes 40 to 19 and is deleted.
      if (Fin < Debut) {
        Service->Supprimer(N);
        continue;
      }
      if (Debut == Absence.PlaceDebut && Fin == Absence.PlaceFin) continue;
      Absence.PlaceDebut = static_cast<Cardinal>(Debut);
      Absence.PlaceFin = static_cast<Cardinal>(Fin);
      // A refused rewrite waits, because the place it needs may be freed by a record moved later
      // in the loop.
      EssayerOuMettreDeCote(DeCote, NomArticle(u"L'absence", N), [Service, N, Absence] { Service->Modifier(N, Absence); });
    }
  }
  if (auto* Retards = BaseXi()->ChercherTable<TXiRetard>()) {
    TRef<IServiceRetard> Service;
    for (const Cardinal N : Retards->ListeNumeros()) {
      if (!Retards->ArticleExiste(N)) continue;
      const Cardinal Place = Retards->Lire(N).Place;
      const Int64 Nouvelle = static_cast<Int64>(Place) - Decalage;
      // Even without a shift a late arrival is checked against the year's bounds, since the first
      // or last date can move within the same calendar week.
      if (Nouvelle == Place && P.Contient(Nouvelle)) continue;
      if (!Service) Service = ServiceRecense<IServiceRetard>(ListeProxies());
      if (!P.Contient(Nouvelle))
        EssayerOuMettreDeCote(DeCote, NomArticle(u"Le retard", N), [Service, N] { Service->Supprimer(N); });
      else
        EssayerOuMettreDeCote(DeCote, NomArticle(u"Le retard", N),
                              [Service, N, Nouvelle] { Service->ModifierPlace(N, static_cast<Cardinal>(Nouvelle)); });
    }
  }
  // Absences and late arrivals are retried as one set, so a record of one kind can wait for one of
  // the other to move.
  PlacerEnTours(DeCote);
  if (auto* Punitions = BaseXi()->ChercherTable<TXiPunition>()) {
    TRef<IServicePunition> Service;
    for (const Cardinal N : Punitions->ListeNumeros()) {
      if (!Punitions->ArticleExiste(N)) continue;
      const TypePunition Punition = Punitions->Lire(N);
      const Double Date = Jour(Punition.DateDemande);
      const bool Hors = Date < Jour(A.GetPremiereDate()) || Date > Jour(A.GetDerniereDate());
      const bool Exclusion = !Hors && Punitions->GetGenrePunition(N) == GP_ExclusionCours;
      const Int64 Nouvelle = static_cast<Int64>(Punition.PlaceExclusion) - Decalage;
      // Inside the year only a class exclusion holds a place to move; other punishments are judged
      // on the request date alone. An exclusion is kept as it is when its place is unchanged and
      // within bounds.
      if (!Hors && (!Exclusion || (Nouvelle == Punition.PlaceExclusion && P.Contient(Nouvelle)))) continue;
      if (!Service) Service = ServiceRecense<IServicePunition>(ListeProxies());
      if (Hors || !P.Contient(Nouvelle))
        Service->Supprimer(N);
      else
        Service->ModifierPlaceExclusion(N, static_cast<Cardinal>(Nouvelle));
    }
  }
  // Courses and text books are moved by whole weeks, so there is nothing to shift when the
  // calendar starts on the same day.
  if (Semaines == 0) return;
  GetServiceCoursVlt(ListeProxies())->DecalerTousCoursPourAnneeScolaire(Semaines, A.GetDomaineAnnee());
  auto* Cahiers = BaseXi()->ChercherTable<TXiCahierDeTexte>();
  if (!Cahiers) return;
  std::vector<Cardinal> Restants;
  TRef<IServiceCahierDeTexte> Service;
  for (const Cardinal N : Cahiers->ListeNumeros()) {
    if (!Cahiers->ArticleExiste(N)) continue;
    if (!Service) Service = ServiceRecense<IServiceCahierDeTexte>(ListeProxies());
    // An entry refused on the first pass gets one more try after the others have moved; a second
    // refusal is not caught and cancels the whole operation.
    try {
      Service->ModifierDomaineSurModificationPremierLundi(N, Semaines, A.GetDomaineAnnee());
    } catch (const Exception&) {
      Restants.push_back(N);
    }
  }
  for (const Cardinal N : Restants) Service->ModifierDomaineSurModificationPremierLundi(N, Semaines, A.GetDomaineAnnee());
}

// Used when the first date has not moved: places keep their values, and only what passes the new
// last place is cut or deleted.
void TServiceParametresAnnee::TronquerTablesDatees(TDateTime ADernierJourCalendrierAvant) {
  const TParametresAnnee& A = Annee();
  const TypePlacesAnnee P = PlacesAnnee(A);
  std::vector<TypeEnAttente> DeCote;
  if (auto* Absences = BaseXi()->ChercherTable<TXiAbsenceEleve>()) {
    TRef<IServiceAbsenceEleve> Service;
    for (const Cardinal N : Absences->ListeNumeros()) {
      if (!Absences->ArticleExiste(N)) continue;
      TypeAbsenceEleve Absence = Absences->Lire(N);
      // An open absence has no end place to cut, and one ending by the last place already fits.
      if (Absence.PlaceFin == TXiAbsenceEleve::cPlaceFinOuverte || Absence.PlaceFin <= P.Derniere) continue;
      if (!Service) Service = ServiceRecense<IServiceAbsenceEleve>(ListeProxies());
      if (P.Derniere < Absence.PlaceDebut) {
        Service->Supprimer(N);
        continue;
      }
      // With a last place of 199, an absence from 180 to 220 becomes 180 to 199, while one from
      // 205 to 220 was deleted above.
      Absence.PlaceFin = static_cast<Cardinal>(P.Derniere);
      EssayerOuMettreDeCote(DeCote, NomArticle(u"L'absence", N), [Service, N, Absence] { Service->Modifier(N, Absence); });
    }
  }
  PlacerEnTours(DeCote);
  if (auto* Retards = BaseXi()->ChercherTable<TXiRetard>()) {
    TRef<IServiceRetard> Service;
    for (const Cardinal N : Retards->ListeNumeros()) {
      if (!Retards->ArticleExiste(N) || Retards->Lire(N).Place <= P.Derniere) continue;
      if (!Service) Service = ServiceRecense<IServiceRetard>(ListeProxies());
      Service->Supprimer(N);
    }
  }
  if (auto* Punitions = BaseXi()->ChercherTable<TXiPunition>()) {
    TRef<IServicePunition> Service;
    for (const Cardinal N : Punitions->ListeNumeros()) {
      if (!Punitions->ArticleExiste(N)) continue;
      const TypePunition Punition = Punitions->Lire(N);
      const bool Apres = Jour(Punition.DateDemande) > Jour(A.GetDerniereDate());
      const bool ExclusionApres =
          Punitions->GetGenrePunition(N) == GP_ExclusionCours && Punition.PlaceExclusion > P.Derniere;
      // A punishment goes when it was requested after the last date, or when its class exclusion
      // is placed after the last place.
      if (!Apres && !ExclusionApres) continue;
      if (!Service) Service = ServiceRecense<IServicePunition>(ListeProxies());
      Service->Supprimer(N);
    }
  }
  // Past this point the work depends on the calendar's weeks, so a last date moved within the same
  // final week stops here.
  if (A.GetDerniereDateSemaine() == ADernierJourCalendrierAvant) return;
  // A shift of 0 weeks moves no course; the call passes the year's new domain.
  GetServiceCoursVlt(ListeProxies())->DecalerTousCoursPourAnneeScolaire(0, A.GetDomaineAnnee());
  auto* Cahiers = BaseXi()->ChercherTable<TXiCahierDeTexte>();
  if (!Cahiers) return;
  TCardinalDynArray Entrees;
  for (const Cardinal N : Cahiers->ListeNumeros())
    if (Cahiers->ArticleExiste(N)) Entrees.push_back(N);
  if (!Entrees.empty())
    ServiceRecense<IServiceCahierDeTexte>(ListeProxies())
        ->VerifierTableauSurModificationDerniereDate(Entrees, A.GetDomaineAnnee(), OOT_ContinuerSiErreur);
}

// Makes each pupil's class and group assignments follow the year's bounds: days lost at either end
// are withdrawn, and days gained are filled with the class and groups held at the nearest old
// bound.
void TServiceParametresAnnee::AjusterAffectations(TDateTime APremiereAvant, TDateTime ADerniereAvant) {
  auto* Eleves = BaseXi()->ChercherTable<TXiEleve>();
  const auto* Requetes = Base().Requetes<TRequetesEleveVlt>();
  if (!Eleves || !Requetes) return;
  const Double F0 = Jour(APremiereAvant), L0 = Jour(ADerniereAvant);
  const Double F1 = Jour(Annee().GetPremiereDate()), L1 = Jour(Annee().GetDerniereDate());
  const Byte TousGenres = 0;
  TRef<IServiceRelationRessourceEleve> Service;
  // Looks the service up on first use, so a run with no assignment to change never asks for it.
  const auto Relations = [&]() -> IServiceRelationRessourceEleve& {
    if (!Service) Service = ServiceRecense<IServiceRelationRessourceEleve>(ListeProxies());
    return *Service;
  };
  for (const Cardinal E : Eleves->ListeNumeros()) {
    if (!Eleves->ArticleExiste(E)) continue;
    // Class on a given day, 0 if none. With the fallback, a pupil without a class that day gets
    // the last class known over all dates.
    const auto Classe = [&](Double ADate, bool AAvecRepli) {
      const Cardinal C = Requetes->ClasseDEleveALaDate(E, ADate);
      return C != 0 || !AAvecRepli ? C : Requetes->DerniereClasseDEleve(E, 0, static_cast<TDateTime>(DernierJourDateTime));
    };
    // The fallback applies only when the old and new years do not overlap: at the start if the new
    // year ends before the old one began, at the end if it begins after the old one finished.
    const Cardinal ClasseDebut = Classe(F0, L1 < F0);
    const Cardinal ClasseFin = Classe(L0, F1 > L0);
    // Classes and groups are read before any change below, because withdrawing days would remove
    // the very assignments to be copied.
    const TypeEnsembleCardinal GroupesDebut =
        ClasseDebut != 0 ? Requetes->GroupesDEleveALaDate(E, TousGenres, F0) : TypeEnsembleCardinal();
    const TypeEnsembleCardinal GroupesFin =
        ClasseFin != 0 && L1 > L0 ? Requetes->GroupesDEleveALaDate(E, TousGenres, L0) : TypeEnsembleCardinal();
    const auto Retirer = [&](Double ADebut, Double AFin) {
      // Groups are left before the class is set to 0 over the same days; Prolonger works in the
      // reverse order, class first and then groups.
      for (const Cardinal G : Requetes->GroupesDEleve(E, TousGenres, ADebut, AFin).GetTableau())
        Relations().SupprimerEleveDuGroupe(E, G, ADebut, AFin);
      Relations().AffecterEleveALaClasse(E, 0, ADebut, AFin);
    };
    const auto Prolonger = [&](Cardinal AClasse, const TypeEnsembleCardinal& AGroupes, Double ADebut, Double AFin) {
      // An empty span is normal here: an unchanged bound asks for days L0 + 1 to L0, which does
      // nothing.
      if (AClasse == 0 || ADebut > AFin) return;
      Relations().AffecterEleveALaClasse(E, AClasse, ADebut, AFin);
      for (const Cardinal G : AGroupes.GetTableau()) Relations().AjouterEleveAuGroupe(E, G, ADebut, AFin);
    };
    // Settles the end of the year: a shorter one loses L1 + 1 to L0, any other is extended up to
    // L1 from the day given.
    const auto Terminer = [&](Double ADebutProlongation) {
      if (L1 < L0)
        Retirer(L1 + 1, L0);
      else
        Prolonger(ClasseFin, GroupesFin, ADebutProlongation, L1);
    };
    if (F1 > F0) {
      Retirer(F0, F1 - 1);
      // From 100-400 to 110-420, days 100 to 109 are withdrawn and 401 to 420 filled. With a new
      // year of 500-800, the maximum starts the filling at 500 instead of 401.
      Terminer(std::max(L0 + 1, F1));
    } else {
      Terminer(L0 + 1);
      // From 100-400 to 90-380, days 381 to 400 are withdrawn and 90 to 99 filled. With a new year
      // of 10-50, the minimum stops the filling at 50 instead of 99.
      Prolonger(ClasseDebut, GroupesDebut, F1, std::min(F0 - 1, L1));
    }
  }
}

void TServiceParametresAnnee::AjusterDispenses() {
  auto* Dispenses = BaseXi()->ChercherTable<TXiDispense>();
  if (!Dispenses) return;
  const Double F = Jour(Annee().GetPremiereDate()), L = Jour(Annee().GetDerniereDate());
  TRef<IServiceDispense> Service;
  for (const Cardinal N : Dispenses->ListeNumeros()) {
    if (!Dispenses->ArticleExiste(N)) continue;
    TypeDispense D = Dispenses->Lire(N);
    // An exemption without a single day in the year is deleted: with a year starting on day 100,
    // one from 90 to 99 goes, while one ending on day 100 still touches it.
    const bool Hors = Jour(D.DateFin) < F || Jour(D.DateDebut) > L;
    if (!Hors && Jour(D.DateDebut) >= F && Jour(D.DateFin) <= L) continue;
    if (!Service) Service = ServiceRecense<IServiceDispense>(ListeProxies());
    if (Hors) {
      Service->Supprimer(N);
      continue;
    }
    if (Jour(D.DateDebut) < F)
      D.DateDebut = F;
    else
      D.DateFin = L;
    Service->Modifier(N, D);
  }
}

// Sets the notation dates afresh from the year's bounds, without looking at whether the old ends
// would still fit, unlike AjusterDerniereDate. With 300 days between the bounds, the terms end at
// F + 75, F + 150 and L, and the semesters at F + 150 and L.
void TServiceParametresAnnee::ReinitialiserDatesNotation() {
  const TDateTime F = Annee().GetPremiereDate(), L = Annee().GetDerniereDate();
  const Int64 Jours = static_cast<Int64>(Jour(L) - Jour(F));
  const Int64 Q = Jours / 4, H = Jours / 2;
  ModifierDateNotationDebut(F);
  ModifierDateNotationFin(L);
  ModifierDateFinPeriodeNotationOfficielle(PremierTrimestre, F + Q);
  ModifierDateFinPeriodeNotationOfficielle(SecondTrimestre, F + 2 * Q);
  ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, L);
  ModifierDateFinPeriodeNotationOfficielle(PremierSemestre, F + H);
  ModifierDateFinPeriodeNotationOfficielle(SecondSemestre, L);
  ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, L);
}

}  // namespace qv
