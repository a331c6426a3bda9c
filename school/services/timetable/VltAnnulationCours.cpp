/*
 * Wraps the direct cancellation service in guarded calls that report failure as false, and builds
 * on them the walk that takes weeks away from cancellations when a timetable is cut. The "current"
 * variants read the number from the cancellations' table cursor and pass it to the numbered ones.
 * The walk asks CalculerSemainesTouchees for each cancelled course's lost weeks, then shrinks or
 * deletes the cancellation. BornesDuDomaineEnDates stands apart and only reads the year's
 * parameters.
 */
#include "school/services/timetable/VltAnnulationCours.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAnnulationCoursDirect.interface.h"
#include "school/services/timetable/ServiceAnnulationCours.interface.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"

namespace qv {

namespace {

// One guarded call of the service: what it wrote before raising is undone.
template <class F>
bool AppelAnnulation(F&& AAppel) {
  return AppelGarde(&GetServiceAnnulationCoursDirect, std::forward<F>(AAppel));
}

// Gives 0 when the base has no cancellations' table, and that number then goes on to the service
// like any other.
Cardinal AnnulationCourante() {
  const TXiAnnulationCours* Table = TableCourante<TXiAnnulationCours>();
  return Table ? Table->Courant().NumeroArticleCourant() : 0;
}

}  // namespace

bool CreerAnnulationCours(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenreCause, Cardinal ANumeroCause,
                          const TypeDomaine& ADomaine) {
  return AppelGardeCreation<TXiAnnulationCours>(&GetServiceAnnulationCoursDirect,
                                                [&](IServiceAnnulationCoursDirect& S, Cardinal& N) {
                                                  S.Creer(ANumeroCours, AGenreCause, ANumeroCause, ADomaine, N);
                                                });
}

bool ModifierDomaineAnnulation(Cardinal ANumeroAnnulation, const TypeDomaine& ADomaine) {
  // The service takes the weeks to remove beside those to keep, so the removed ones are the full
  // year's complement: keeping weeks 5 to 7 removes 1 to 4 and 8 to 52.
  const TypeDomaine LEnleve = DomaineAnneeComplete - ADomaine;
  return AppelAnnulation(
      [&](IServiceAnnulationCoursDirect& S) { S.ModifierDomaine(ANumeroAnnulation, LEnleve, ADomaine); });
}

bool ModifierDomaineAnnulationCourante(const TypeDomaine& ADomaine) {
  return ModifierDomaineAnnulation(AnnulationCourante(), ADomaine);
}

bool SupprimerAnnulationCours(Cardinal ANumeroAnnulation) {
  return AppelAnnulation(
      [&](IServiceAnnulationCoursDirect& S) { S.Supprimer(ANumeroAnnulation); });
}

bool SupprimerAnnulationCourante() { return SupprimerAnnulationCours(AnnulationCourante()); }

bool BornesDuDomaineEnDates(Integer ANumeroBase, const TypeDomaine& ADomaine, TDateTime& APremiere,
                            TDateTime& ADerniere) {
  const TBaseXiDor* B = BaseXiDorHelpers(ANumeroBase);
  const TParametresAnnee* Annee = B ? B->Parametres<TParametresAnnee>() : nullptr;
  if (!Annee) return false;
  const TDateTime S0 = std::floor(Annee->GetPremiereDate()), S1 = std::floor(Annee->GetPremiereDateSemaine()),
                  F = std::floor(Annee->GetDerniereDate());
  const Integer P = ADomaine.PremiereSemaine(), Q = ADomaine.DerniereSemaine();
  if (P == 0) {
    // F alone is used here because, with no week, the formulas below would count from week 0.
    APremiere = ADerniere = F;
    return true;
  }
  // Weeks count from S1, the first week's own date, which can fall before the year's first day,
  // hence the clamp to S0. Weeks 2 to 3 run from S1 + 7 to S1 + 20, both days included.
  APremiere = std::max(S1 + 7.0 * (P - 1), S0);
  ADerniere = std::min(S1 + 7.0 * Q - 1, F);
  return true;
}

bool CalculerSemainesTouchees(Cardinal ANumeroCours, Integer APlaceCoupure, const TypeDomaine& ADomaine,
                              TypeDomaine& ATouchees) {
  // Emptied first, so that a failed lookup leaves no weeks of an earlier call in the caller's set.
  ATouchees = {};
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiCours* LCours = B ? B->ChercherTable<TXiCours>() : nullptr;
  TypeCours C;
  if (!LCours || !LCours->LireArticle(ANumeroCours, C)) return false;
  ATouchees = C.DomaineCours * ADomaine * DomaineAnneeComplete;
  if (ATouchees.EstVide()) return false;
  // Only the first week of ADomaine is tested against the cut; the later ones stay touched
  // wherever the course lies in them.
  const Integer LPremiere = ADomaine.PremiereSemaine();
  if (LPremiere == ATouchees.PremiereSemaine()) {
    TRequetesPlaces* P = B->Requetes<TRequetesPlaces>();
    const Int64 LPlace = P->PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(LCours->PlaceReelle(C)), LPremiere);
    // A course of 4 places at annual place 100 gives 104, so a cut at 110 leaves that week to the
    // course.
    if (LPlace + C.Duree < APlaceCoupure) ATouchees.Exclure(LPremiere);
  }
  return true;
}

void EnleverDomaineDesAnnulations(Integer APlaceCoupure, const TypeDomaine& ADomaine) {
  TXiAnnulationCours* T = TableCourante<TXiAnnulationCours>();
  if (!T) return;
  TGestionCourant<TypeAnnulationCours>& LCourant = T->Courant();
  LCourant.Sauver();
  // The destructor gives the cursor back on every way out, an exception included, since the reads
  // and service calls below may move it.
  struct TRestauration {
    TGestionCourant<TypeAnnulationCours>& FCourant;
    ~TRestauration() { FCourant.Restaurer(); }
  } LRestauration{LCourant};
  for (const Cardinal N : T->ListeNumeros()) {
    TypeAnnulationCours A;
    TypeDomaine LTouchees;
    if (!T->LireArticle(N, A) || !CalculerSemainesTouchees(A.NumeroCours, APlaceCoupure, ADomaine, LTouchees) ||
        (LTouchees * A.DomaineAnnulation).EstVide())
      continue;
    // The product binds before the difference. A cancellation of weeks 5 to 10 touched in 8 to 20
    // keeps 5 to 7; touched in 5 to 10 it keeps nothing and is deleted.
    const TypeDomaine LRestantes = A.DomaineAnnulation * DomaineAnneeComplete - LTouchees;
    if (!LRestantes.EstVide())
      ModifierDomaineAnnulation(N, LRestantes);
    else
      SupprimerAnnulationCours(N);
  }
}

}  // namespace qv
