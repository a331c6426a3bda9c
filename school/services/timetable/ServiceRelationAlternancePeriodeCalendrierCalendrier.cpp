#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/timetable/ServiceAlternance.h"
#include "school/services/timetable/ServicePeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace qv {

void TServiceRelationAlternancePeriodeCalendrierCalendrier::ModifierPeriodeCalendrier(
    Cardinal ANumeroRelationAlternancePeriodeCalendrierCalendrier, Cardinal ANumeroPeriodeCalendrier) {
  VerifierReference<TXiPeriodeCalendrier>(BaseXi(), ANumeroPeriodeCalendrier, false);
  VerifierArticleModifiable(FTable, ANumeroRelationAlternancePeriodeCalendrierCalendrier);
  ModifierArticleExistant(FTable, ANumeroRelationAlternancePeriodeCalendrierCalendrier,
                          [&](TypeRelationAlternancePeriodeCalendrierCalendrier& R) {
                            R.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
                          });
}

// The table's own routine (the built-in links' manager makes the same links), in a transaction.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerAnnuellesCalendrier(Cardinal ANumeroCalendrier) {
  VerifierReference<TXiCalendrier>(BaseXi(), ANumeroCalendrier, true);
  DansTransaction(this, [&] { FTable->CreerAnnuellesCalendrier(ANumeroCalendrier); });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::DetacherPeriodeCalendrierDuCalendrier(
    Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroCalendrier) {
  VerifierReference<TXiPeriodeCalendrier>(BaseXi(), ANumeroPeriodeCalendrier, false);
  VerifierReference<TXiCalendrier>(BaseXi(), ANumeroCalendrier, false);
  if (!FTable->EstPeriodeDeCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier)) return;
  DansTransaction(this, [&] {
    if (FTable->CalendriersDePeriode(ANumeroPeriodeCalendrier).size() == 1)
      GetServicePeriodeCalendrier(ListeProxies())->Supprimer(ANumeroPeriodeCalendrier);
    else
      SupprimerTableau(FTable->NumerosRelationsDeCalendrierEtPeriode(ANumeroPeriodeCalendrier, ANumeroCalendrier),
                       OOT_ContinuerSiErreur);
  });
}

// The links of the empty alternation are made only when missing: the links moved first may
// already hold the replacing period's.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
    Cardinal ANumeroPeriodeARemplacer, Cardinal ANumeroCalendrier, Cardinal ANumeroPeriodeRemplacante) {
  DansTransaction(this, [&] {
    const Cardinal V = TableDeBase<TXiAlternance>(BaseXi())->GetNumeroParOrigine(OCA_Vide);
    const auto LierVide = [&](Cardinal APeriode) {
      if (FTable->ChercherRelation(V, APeriode, ANumeroCalendrier) != 0) return;
      Cardinal N = 0;
      Creer(OCRAPCC_Pre_AltVidePeriode, V, APeriode, ANumeroCalendrier, N);
    };
    ModifierPeriodeCalendrierTableau(
        FTable->NumerosRelationsDeCalendrierEtPeriode(ANumeroPeriodeARemplacer, ANumeroCalendrier),
        ANumeroPeriodeRemplacante, OOT_ContinuerSiErreur);
    LierVide(ANumeroPeriodeARemplacer);
    DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    LierVide(ANumeroPeriodeRemplacante);
  });
}

// After the deletion of (X, P, C), X not the empty alternation: when X keeps one link in C, to
// P1, and another alternation Y (neither X nor the empty one) has P1 as its only period in C, the
// link (X, C, P1) goes too. P1's links in C come from the table's index on (calendar, period).
void TServiceRelationAlternancePeriodeCalendrierCalendrier::Supprimer(
    Cardinal ANumeroRelationAlternancePeriodeCalendrierCalendrier) {
  VerifierArticleSupprimable(FTable, ANumeroRelationAlternancePeriodeCalendrierCalendrier);
  const TypeRelationAlternancePeriodeCalendrierCalendrier R =
      FTable->Lire(ANumeroRelationAlternancePeriodeCalendrierCalendrier);
  DansTransaction(this, [&] {
    const Cardinal V = TableDeBase<TXiAlternance>(BaseXi())->GetNumeroParOrigine(OCA_Vide);
    const Cardinal X = R.NumeroAlternance, C = R.NumeroCalendrier;
    FTable->Supprimer(ANumeroRelationAlternancePeriodeCalendrierCalendrier);
    if (X != V) {
      const TCardinalDynArray Restants = FTable->NumerosRelationsDAlternanceEtCalendrier(X, C);
      if (Restants.size() == 1) {
        const Cardinal P1 = FTable->Lire(Restants[0]).NumeroPeriodeCalendrier;
        for (const Cardinal L : FTable->NumerosRelationsDeCalendrierEtPeriode(P1, C)) {
          const Cardinal Y = FTable->Lire(L).NumeroAlternance;
          if (Y == X || Y == V || FTable->NombreRelationsDAlternanceEtCalendrier(Y, C) != 1) continue;
          FTable->Supprimer(Restants[0]);
          break;
        }
      }
    }
    ModifierAlternanceSansProtection(BaseXi(), X, [&](TypeAlternance& A) {
      A.DomaineAlternance = X == V ? DomaineVide : FTable->DomaineDAlternance(X);
    });
  });
}

QV_SERVICE_LOCAL(TServiceRelationAlternancePeriodeCalendrierCalendrier)

}  // namespace qv
