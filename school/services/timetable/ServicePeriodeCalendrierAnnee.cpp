// The period service's moves to a changed or to a new school year.
#include <algorithm>

#include "core/objets/Calendrier.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/timetable/ServiceCalendrier.h"
#include "school/services/timetable/ServicePeriodeCalendrierRoutines.h"
#include "school/services/timetable/UtilitaireAnneeScolaire.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

namespace {

// The day of the week of a date, 1 (Sunday) to 7.
Integer JourSemaine(TDateTime ADate) { return static_cast<Integer>((static_cast<Int64>(ADate) - 1) % 7 + 7) % 7 + 1; }

// The first date moved back to the grid's first day of the week, the last moved forward to the
// day before it; then the weekly calendar, when there is one, made again over them.
void ReinitialiserHebdomadaire(TRoutinesPeriodes& R, TDateTime APremiere, TDateTime ADerniere,
                               const TDomaineDynArray& AFrequences) {
  if (R.FCalendriers->CalendrierUniqueDeModele(Hebdomadaire) == 0) return;
  auto* Base = dynamic_cast<TBaseXiVlt*>(R.FBase);
  const Integer Premier = static_cast<Integer>(Base->Parametres<TParametresGrille>()->GetPremierJourSemaine());
  // Days run from 1 to 7, so the day before day 1 is 7; a week starting on day 2 ends on day 1.
  const Integer Veille = Premier <= 1 ? 7 : Premier - 1;
  // With the week starting on day 2, a first date falling on day 4 goes back two days. Seven steps
  // reach any day of the week, so the bound also ends the loop when the setting is outside 1 to 7.
  for (Integer I = 0; I < 7 && JourSemaine(APremiere) != Premier; ++I) APremiere -= 1;
  for (Integer I = 0; I < 7 && JourSemaine(ADerniere) != Veille; ++I) ADerniere += 1;
  GetServiceCalendrier(R.FListe)->ReinitialiserDeModele(Hebdomadaire, APremiere, ADerniere, AFrequences);
}

// A calendar holding fewer than three periods, the whole-year one counted, loses all but that one.
void DetacherSiMoinsDeTroisPeriodes(TRoutinesPeriodes& R, Cardinal ACalendrier) {
  if (R.FLiens->NombrePeriodesDeCalendrier(ACalendrier, 2) >= 3) return;
  for (const Cardinal P : R.FLiens->PeriodesDeCalendrier(ACalendrier, 1))
    R.Liens()->DetacherPeriodeCalendrierDuCalendrier(P, ACalendrier);
}

// Whether a period is to be moved: held by calendars other than the weekly one alone; a period
// the weekly calendar shares is split from the others first and stays.
bool PeriodeADeplacer(TRoutinesPeriodes& R, Cardinal APeriode) {
  // Callers walk a list of numbers taken beforehand, so a period may have gone by the time its
  // turn comes. The whole-year period is never moved.
  if (!R.FPeriodes->ArticleExiste(APeriode) || APeriode == R.FPeriodes->NumeroPeriodeAnneeComplete()) return false;
  const TCardinalDynArray S = R.FLiens->CalendriersDePeriode(APeriode);
  if (S.empty()) return false;
  const Cardinal W = R.FCalendriers->CalendrierUniqueDeModele(Hebdomadaire);
  const bool AvecHebdo = W != 0 && std::find(S.begin(), S.end(), W) != S.end();
  if (!AvecHebdo) return true;
  // This test also writes: the split happens here, before the answer, so the call belongs inside
  // the caller's transaction and cannot be treated as a plain query.
  if (S.size() > 1) R.FService->DetacherDesAutresCalendriers(APeriode, W);
  return false;
}

}  // namespace

void TServicePeriodeCalendrier::MettreAJourSurModificationAnneeScolaireEnCours(
    Integer ASemaineDebutAnnee, Integer ASemaineFinAnnee, Integer AAncienneSemaineFinAnnee,
    TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  DansTransaction(this, [&] {
    TRoutinesPeriodes R(this);
    // The weekly calendar is remade first, because the tests below read its links to decide which
    // periods and alternations stay where they are.
    ReinitialiserHebdomadaire(R, ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
    // The start week is passed less one, so a year starting at week 1 gives 0.
    const TUtilitaireAnneeScolaire Decaleur(true, AAncienneSemaineFinAnnee, ASemaineDebutAnnee - 1, ASemaineFinAnnee);
    // The whole-year period counts as one, so a table of one row has nothing to shift; the
    // alternations are then left alone too.
    if (FTable->NombreArticles() > 1) {
      TypeParcoursXi LParcours;
      TCardinalDynArray Periodes;
      FTable->InitialiserParcours(LParcours);
      while (FTable->Suivant(LParcours)) Periodes.push_back(LParcours.FNumero);
      // The numbers are gathered before the first change because the loop below modifies and
      // deletes rows of the table being walked; sorting makes the order of treatment independent
      // of the walk.
      std::sort(Periodes.begin(), Periodes.end());
      for (const Cardinal P : Periodes) {
        if (!PeriodeADeplacer(R, P)) continue;
        // D is a working copy that the shift rewrites in place. A period whose weeks cannot be
        // shifted is deleted, whereas an alternation in the same case, further down, keeps its
        // weeks.
        TypeDomaine D = FTable->Lire(P).DomainePeriode;
        if (Decaleur.DecalerDomaineSiPossible(D, true, false))
          ModifierDomaine(P, D);
        else
          Supprimer(P);
      }
      TCardinalDynArray Alternances;
      R.FAlternances->InitialiserParcours(LParcours);
      while (R.FAlternances->Suivant(LParcours)) Alternances.push_back(LParcours.FNumero);
      std::sort(Alternances.begin(), Alternances.end());
      const Cardinal W = R.FCalendriers->CalendrierUniqueDeModele(Hebdomadaire);
      for (const Cardinal A : Alternances) {
        TypeDomaine D = R.FAlternances->Lire(A).DomaineAlternance;
        // An alternation on no week, or on the whole year, has no position in the year to shift.
        if (D.EstVide() || D == DomaineAnneeComplete) continue;
        if (W != 0) {
          TCardinalDynArray Autres;
          bool DansHebdo = false;
          // The links are sorted into those of the weekly calendar, which only raise the flag, and
          // all others, which are kept by number for deletion.
          for (const Cardinal L : R.FLiens->NumerosRelationsDAlternanceCalendrier(A)) {
            if (R.FLiens->Lire(L).NumeroCalendrier == W) DansHebdo = true;
            else Autres.push_back(L);
          }
          // The weekly calendar wins: its alternation loses its other links and keeps its weeks,
          // even when there was no other link to remove.
          if (DansHebdo) {
            if (!Autres.empty()) R.Liens()->SupprimerTableau(Autres, OOT_AnnulerSiErreur);
            continue;
          }
        }
        if (Decaleur.DecalerDomaineSiPossible(D, true, false))
          ModifierAlternanceSansProtection(BaseXi(), A, [&](TypeAlternance& X) { X.DomaineAlternance = D; });
      }
    }
    // The count comes last, since the deletions and splits above can bring a calendar below three
    // periods.
    for (const Cardinal C : R.CalendriersParRang()) DetacherSiMoinsDeTroisPeriodes(R, C);
  });
}

void TServicePeriodeCalendrier::MettreAJourSurChangementAnneeScolaire(
    Boolean AConserverLesPeriodes, Cardinal ANombreSemaines, Cardinal AAncienNombreSemaines,
    TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  DansTransaction(this, [&] {
    TRoutinesPeriodes R(this);
    if (!AConserverLesPeriodes) {
      const TRef<IServiceClasse> Classes = GetServiceClasse(ListeProxies());
      const auto* TableClasses = TableDeBase<TXiClasse>(BaseXi());
      for (const Cardinal C : R.CalendriersParRang()) {
        // The classes are listed while the calendar still exists, then given calendar 0 once it
        // has been deleted.
        const TCardinalDynArray DeCalendrier = TableClasses->NumerosClassesDeCalendrier(C);
        GetServiceCalendrier(ListeProxies())->Supprimer(C);
        if (!DeCalendrier.empty()) Classes->ModifierCalendrierTableau(DeCalendrier, 0, OOT_ContinuerSiErreur);
      }
      GetServiceCours(ListeProxies())->RemplacerCalendrier(0xFFFFFFFF, 0);
      // This leaves only the lambda, so DansTransaction still finishes its work; the weekly
      // calendar is not remade in this case.
      return;
    }
    ReinitialiserHebdomadaire(R, ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
    // Both counts are capped at 52 before the conversion, so a large unsigned value cannot turn
    // negative. With an old year of 53 weeks, a period ending in week 52 still counts as reaching
    // the year's end.
    const Integer n = static_cast<Integer>(std::min<Cardinal>(ANombreSemaines, 52));
    const Integer Ancien = static_cast<Integer>(std::min<Cardinal>(AAncienNombreSemaines, 52));
    if (FTable->NombreArticles() > 1) {
      TypeParcoursXi LParcours;
      TCardinalDynArray Periodes;
      FTable->InitialiserParcours(LParcours);
      while (FTable->Suivant(LParcours)) Periodes.push_back(LParcours.FNumero);
      std::sort(Periodes.begin(), Periodes.end());
      for (const Cardinal P : Periodes) {
        if (!PeriodeADeplacer(R, P)) continue;
        const TypeDomaine D = FTable->Lire(P).DomainePeriode;
        // A period without weeks gets 0 for both bounds, so it is neither deleted nor cut below.
        const Integer p = D.EstVide() ? 0 : D.PremiereSemaine(), d = D.EstVide() ? 0 : D.DerniereSemaine();
        // With a new year of 40 weeks, a period on weeks 42 to 50 starts too late and is deleted,
        // while one on weeks 30 to 50 is cut to 30 to 40.
        if (n < p) {
          Supprimer(P);
          continue;
        }
        // Each period that is kept is reopened, even when its weeks do not change.
        ModifierEstCloturee(P, false);
        // Intersecting with the range, rather than replacing the weeks by it, keeps the gaps the
        // period had.
        if (n < d) ModifierDomaineAvecModificationAlternances(P, D * SemainesDe(p, n));
        // A period that ran to the old year's end follows the new one: from 35 to 40 weeks, a
        // period on 20 to 35 gains 36 to 40. The row is read again because the line above may have
        // just changed it.
        if (d == Ancien)
          ModifierDomaineAvecModificationAlternances(P, FTable->Lire(P).DomainePeriode + SemainesDe(d + 1, n));
      }
    }
    // The weekly calendar is exempt from the count here, unlike in the move within the current
    // year.
    for (const Cardinal C : R.CalendriersParRang())
      if (R.FCalendriers->Lire(C).ModeleCalendrier != Hebdomadaire) DetacherSiMoinsDeTroisPeriodes(R, C);
  });
}

}  // namespace qv
