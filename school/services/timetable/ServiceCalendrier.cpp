/*
 * Deletes a calendar, rebuilds one from its model, and realigns the weekly calendar when the
 * fortnights change. Each operation runs in one transaction and works mostly through the other
 * services, which it finds in the list of proxies, while the tables tell it what to pass them. The
 * lists are read step by step inside the transaction, because one step changes what the next must
 * find.
 */
#include "school/services/timetable/ServiceCalendrier.h"

#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/timetable/ServicePeriodeCalendrierRoutines.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "services/ResultatsServices.h"
#include "services/ServiceDeListe.h"
#include "store/ResultatsNetXi.h"

namespace qv {

// The calendar's publications, read from their table, are deleted through their service.
void TServiceCalendrier::Supprimer(Cardinal ANumeroCalendrier) {
  TXi_::VerifierArticle(FTable, ANumeroCalendrier, false);
  // The replacement calendar and the model are read up front; the model could no longer be read
  // once the record is deleted.
  const Cardinal Suivant = FTable->PremierCalendrierAutreQue(ANumeroCalendrier);
  const TypeModeleCalendrier Modele = FTable->Lire(ANumeroCalendrier).ModeleCalendrier;
  DansTransaction(this, [&] {
    const auto* Liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(BaseXi());
    const TCardinalDynArray Classes = TableDeBase<TXiClasse>(BaseXi())->NumerosClassesDeCalendrier(ANumeroCalendrier);
    // Classes, and courses further down, are moved to the replacement calendar rather than
    // deleted, before the record they refer to goes.
    if (!Classes.empty()) GetServiceClasse(ListeProxies())->ModifierCalendrierTableau(Classes, Suivant, OOT_AnnulerSiErreur);
    const TCardinalDynArray Propres = Liens->PeriodesPropresDeCalendrier(ANumeroCalendrier);
    if (!Propres.empty()) GetServicePeriodeCalendrier(ListeProxies())->SupprimerTableau(Propres, OOT_AnnulerSiErreur);
    // Read after the calendar's own periods are deleted, so the list holds just the links that
    // remain.
    const TCardinalDynArray DuCalendrier = Liens->NumerosRelationsDeCalendrier(ANumeroCalendrier);
    if (!DuCalendrier.empty())
      GetServiceRelationAlternancePeriodeCalendrierCalendrier(ListeProxies())->SupprimerTableau(DuCalendrier, OOT_AnnulerSiErreur);
    const TCardinalDynArray Cours = TableDeBase<TXiCours>(BaseXi())->NumerosCoursDeCalendrier(ANumeroCalendrier);
    if (!Cours.empty()) GetServiceCours(ListeProxies())->ModifierCalendrier(Cours, Suivant);
    ServiceRecense<IServicePublication>(ListeProxies())->SupprimerTableau(
        TableDeBase<TXiPublication>(BaseXi())->GetListeNumerosParCalendrier(ANumeroCalendrier), OOT_AnnulerSiErreur);
    auto* Alternances = TableDeBase<TXiAlternance>(BaseXi());
    // The alternations registered under this model's origins are reset to 0, so no origin keeps
    // pointing at an alternation of the deleted calendar.
    if (Modele == Trimestriel)
      for (const auto O : {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12, OCA_PreSiTrim_T13,
                           OCA_PreSiTrim_T23})
        Alternances->SetNumeroParOrigine(O, 0);
    if (Modele == Semestriel)
      for (const auto O : {OCA_PreSiSem_S1, OCA_PreSiSem_S2}) Alternances->SetNumeroParOrigine(O, 0);
    // The calendar goes last, when nothing handled above refers to it any more.
    FTable->Supprimer(ANumeroCalendrier);
  });
}

void TServiceCalendrier::ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, TDateTime APremiereDate,
                                               TDateTime ADerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  // Models ranked after Hebdomadaire in the enumeration are refused, so the order of its values
  // matters here.
  if (AModeleCalendrier > Hebdomadaire) LeverResultat<TResultatBaseModificationElementImpossible>();
  const Cardinal C = FTable->CalendrierUniqueDeModele(AModeleCalendrier);
  if (C == 0) LeverResultat<TResultatBaseArticleInexistant>(static_cast<TNetXi*>(nullptr));
  DansTransaction(this, [&] {
    const auto* Liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(BaseXi());
    const TRef<IServicePeriodeCalendrier> Periodes = GetServicePeriodeCalendrier(ListeProxies());
    const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> ServiceLiens =
        GetServiceRelationAlternancePeriodeCalendrierCalendrier(ListeProxies());
    // Detaching comes before the own periods are listed, so that list already takes account of it.
    for (const Cardinal P : Liens->PeriodesDeCalendrier(C, 1)) Periodes->DetacherDesAutresCalendriers(P, C);
    const TCardinalDynArray Propres = Liens->PeriodesPropresDeCalendrier(C);
    TCardinalDynArray ASupprimer;
    // The full-year period is kept out of the deletion even when it is listed as the calendar's
    // own; its links still go with the others below.
    const Cardinal Annee = TableDeBase<TXiPeriodeCalendrier>(BaseXi())->NumeroPeriodeAnneeComplete();
    for (const Cardinal P : Propres)
      if (P != Annee) ASupprimer.push_back(P);
    if (!ASupprimer.empty()) Periodes->SupprimerTableau(ASupprimer, OOT_AnnulerSiErreur);
    const TCardinalDynArray Restants = Liens->NumerosRelationsDeCalendrier(C);
    if (!Restants.empty()) ServiceLiens->SupprimerTableau(Restants, OOT_AnnulerSiErreur);
    // New periods are created after the old ones and their links are gone, and the yearly links
    // follow them. The clean-up of unused alternations comes last, when the new links can be taken
    // into account.
    Periodes->CreerPourCalendrier(AModeleCalendrier, C, APremiereDate, ADerniereDate, ADomainesFrequences);
    ServiceLiens->CreerAnnuellesCalendrier(C);
    GetServiceAlternance(ListeProxies())->SupprimerpourCalendrierhebdoInutilisees();
  });
}

void TServiceCalendrier::MettreAJourHebdomadaireSurChangementFrequences() {
  DansTransaction(this, [&] {
    const Cardinal W = FTable->CalendrierUniqueDeModele(Hebdomadaire);
    // This leaves the lambda alone: without a weekly calendar the transaction ends with nothing
    // changed.
    if (W == 0) return;
    const TRef<IServicePeriodeCalendrier> Periodes = GetServicePeriodeCalendrier(ListeProxies());
    for (const Cardinal P :
         TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(BaseXi())->PeriodesDeCalendrier(W, 1))
      Periodes->MettreAJourHebdoSelonFrequence(P);
  });
}

QV_SERVICE_LOCAL(TServiceCalendrier)

}  // namespace qv
