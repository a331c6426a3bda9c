/*
 * Cancels courses by weeks and keeps what depends on a cancellation in step: the replacement
 * requests made on it and the course's tags. The direct service holds the rules and does the
 * writing. The server's service finds the cancellation matching a course, a cause and a cause
 * number, then hands the change to the direct one, so it writes nothing itself. Both read the same
 * cancellation table. When weeks are lost, the requests go first, the cancellation row is changed
 * next, and the tags are dropped last, because that step depends on what is still cancelled.
 */
#include "school/services/timetable/ServicesAnnulationCours.h"

#include <map>

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "services/ExceptionsServices.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_RESOURCESTRING(SCreationCauseInvalide, u"Création annulation cours avec cause invalide")
QV_RESOURCESTRING(SCreationAnnulationDomaineVide, u"Création annulation cours domaine vide")

QV_DEFINIR_CLASSE(TServiceAnnulationCoursDirect, TServiceAccesCoursDirect)
QV_DEFINIR_CLASSE(TServiceAnnulationCours, TServiceDorvan)
QV_DEFINIR_GETTER_SERVICE(IServiceAnnulationCoursDirect, GetServiceAnnulationCoursDirect)

// ---- TServiceAnnulationCoursDirect ----

TServiceAnnulationCoursDirect::TServiceAnnulationCoursDirect(TListeProxiesServicesInvocables* AListeProxies,
                                                             TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceAccesCoursDirect(AListeProxies, ANetBase, ABaseXiDor), FTable(TableDeBase<TXiAnnulationCours>(ABaseXiDor)) {
  // A list that already has a service under this GUID keeps it: this object is then built with its
  // table but neither registered nor given conversions.
  if (AListeProxies->ProxyRecense(IServiceAnnulationCoursDirect::IID)) return;
  Recenser<IServiceAnnulationCoursDirect>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceAnnulationCoursDirect, AListeProxies, ABaseXiDor);
  // The proxy learns that the cause's number and its kind go together in Creer: the kind decides
  // which table the number refers to. A proxy of another class is left as it is.
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
          AListeProxies->GetProxy(IServiceAnnulationCoursDirect::IID).get())) {
    // Null when no table is associated with the type, hence the empty list passed in its place
    // below.
    const std::vector<TXiClientServeur_*>* Tables = ABaseXiDor->AssocGenre().Tables(InfoType<TypeCauseAnnulationCours>());
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"Creer", u"ANumeroCauseAnnulation",
                                          Tables ? *Tables : std::vector<TXiClientServeur_*>{}, u"AGenreCauseAnnulation");
  }
}

void TServiceAnnulationCoursDirect::EtiquettesSiCoursNonAnnule(Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
  // Adding weeks passes an empty removed domain down to here, and then no tag can have lost its
  // cancellation.
  if (ADomaine.EstVide()) return;
  // The tag service is optional: without it in the list, cancellations still change and tags are
  // left alone.
  if (auto Etiquettes = ServiceDeListe<IServiceRelationCoursEtiquette>(ListeProxies()))
    Etiquettes->SupprimerSiCoursNonAnnule(ANumeroCours, ADomaine.Semaines());
}

void TServiceAnnulationCoursDirect::Creer(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                          Cardinal ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation,
                                          Cardinal& ANumeroCree) {
  VerifierReference(TableCours(), ANumeroCours, false);
  // Only an absence is named by a number. A temporary cancellation with number 0 passes, while the
  // same one with number 12 raises the invalid cause error.
  if (AGenreCauseAnnulation == cacAbsence)
    VerifierReference(TableDeBase<TXiAbsenceRessource>(BaseXiDor()), ANumeroCauseAnnulation, false);
  else if (ANumeroCauseAnnulation != 0)
    throw EArgumentInvalide(Texte(SCreationCauseInvalide));
  // The test is made on the weeks clipped to the full year, so a domain that is not empty but lies
  // wholly outside it is refused too.
  if ((ADomaineAnnulation * DomaineAnneeComplete).EstVide()) throw EArgumentInvalide(Texte(SCreationAnnulationDomaineVide));
  TypeAnnulationCours A;
  // Gives the fields not assigned below their initial content, so it has to come before the
  // assignments.
  FTable->InitialiserContenu(A);
  A.NumeroCours = ANumeroCours;
  A.GenreCauseAnnulation = AGenreCauseAnnulation;
  A.NumeroCauseAnnulation = ANumeroCauseAnnulation;
  A.DomaineAnnulation = ADomaineAnnulation * DomaineAnneeComplete;
  ANumeroCree = FTable->Creer(A);
}

void TServiceAnnulationCoursDirect::ModifierDomaine(Cardinal ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                                                    const TypeDomaine& ADomaineAjoute) {
  TypeAnnulationCours A;
  FTable->LireArticleExistant(ANumeroAnnulationCours, A);
  // Kept apart because A receives the new weeks below, while the tag service needs both states to
  // compare them.
  const TypeDomaine LAncien = A.DomaineAnnulation;
  // Removal comes before addition, so a week named in both stays cancelled: weeks 3 to 5, less 4
  // and 5, plus 5 and 6, give 3, 5 and 6.
  const TypeDomaine LNouveau = ((LAncien - ADomaineEnleve) + ADomaineAjoute) * DomaineAnneeComplete;
  DansTransaction(this, [&] {
    if (!ADomaineEnleve.EstVide())
      if (auto* Demandes = BaseXiDor()->Table<TXiInfosDemandeRemplacement>()) {
        // Only the requests touching the removed weeks are looked up; those on the other weeks
        // stay with the cancellation.
        const TCardinalDynArray LDemandes = Demandes->DemandesDAnnulationSurDomaine(ANumeroAnnulationCours, ADomaineEnleve);
        if (!LDemandes.empty())
          ServiceRecense<IServiceInfosDemandeRemplacement>(ListeProxies())->SupprimerTableau(LDemandes,
                                                                                            OOT_ContinuerSiErreur);
      }
    // No row is kept without a week: removing the last one deletes the cancellation, and the tags
    // have no new weeks to follow.
    if (LNouveau.EstVide()) {
      FTable->Supprimer(ANumeroAnnulationCours);
    } else {
      // Called while the table still holds the old weeks, before the row is rewritten.
      if (auto Etiquettes = ServiceDeListe<IServiceRelationCoursEtiquette>(ListeProxies()))
        Etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(A.NumeroCours, LAncien, LNouveau);
      A.DomaineAnnulation = LNouveau;
      FTable->Modifier(ANumeroAnnulationCours, A);
    }
    // Has to follow the write: before it, the removed weeks would still count as cancelled and
    // their tags would stay. It also serves the deletion branch.
    EtiquettesSiCoursNonAnnule(A.NumeroCours, ADomaineEnleve);
  });
}

TRef<IResultat> TServiceAnnulationCoursDirect::ModifierDomaineTableau(const TCardinalDynArray& ATableauAnnulations,
                                                                      const TypeDomaine& ADomaineEnleve,
                                                                      const TypeDomaine& ADomaineAjoute,
                                                                      TypeOptionOperationTableau AOption) {
  // ModifierDomaine opens its own level inside the element's, so a failing element takes its
  // requests and tags back with it.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauAnnulations, AOption,
                          [&](Cardinal N) { ModifierDomaine(N, ADomaineEnleve, ADomaineAjoute); }, false);
}

void TServiceAnnulationCoursDirect::Supprimer(Cardinal ANumeroAnnulationCours) {
  SupprimerAnnulation(ANumeroAnnulationCours, true);
}

void TServiceAnnulationCoursDirect::SupprimerAnnulation(Cardinal ANumeroAnnulationCours, bool ANiveauPropre) {
  TypeAnnulationCours A;
  // Read before the deletion, since the course and the weeks are needed for the tags once the row
  // is gone.
  FTable->LireArticleExistant(ANumeroAnnulationCours, A);
  DansTransaction(this, ANiveauPropre, [&] {
    if (auto* Demandes = BaseXiDor()->Table<TXiInfosDemandeRemplacement>()) {
      // Takes the requests of the cancellation whatever their weeks, where ModifierDomaine takes
      // only those on the weeks removed.
      const TCardinalDynArray LDemandes = Demandes->DemandesDAnnulation(ANumeroAnnulationCours);
      if (!LDemandes.empty())
        ServiceRecense<IServiceInfosDemandeRemplacement>(ListeProxies())->SupprimerTableau(LDemandes,
                                                                                          OOT_ContinuerSiErreur);
    }
    FTable->Supprimer(ANumeroAnnulationCours);
    EtiquettesSiCoursNonAnnule(A.NumeroCours, A.DomaineAnnulation);
  });
}

TRef<IResultat> TServiceAnnulationCoursDirect::SupprimerTableau(const TCardinalDynArray& ATableauAnnulations,
                                                                TypeOptionOperationTableau AOption) {
  // Each element already runs in a level of its own, undone alone when it fails.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauAnnulations, AOption,
                          [&](Cardinal N) { SupprimerAnnulation(N, false); }, false);
}

QV_SERVICE_LOCAL(TServiceAnnulationCoursDirect)

// ---- TServiceAnnulationCours ----

TServiceAnnulationCours::TServiceAnnulationCours(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiDor* ABaseXiDor)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor), FTable(TableDeBase<TXiAnnulationCours>(ABaseXiDor)) {
  // Registered by hand with a local proxy and the server-only mask, and without the parameter
  // conversions that the direct service declares.
  RecenserProxy(IServiceAnnulationCours::IID, qv::Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}

TRef<IServiceAnnulationCoursDirect> TServiceAnnulationCours::Direct() const {
  // Looked up at each call rather than kept, so the changes go to whichever service the list holds
  // under that GUID.
  return GetServiceAnnulationCoursDirect(ListeProxies());
}

void TServiceAnnulationCours::AjouterPourLeCours(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 Cardinal ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) {
  // Without this return, empty weeks would reach Creer, which raises an error for them.
  if (ADomaineAnnulation.EstVide()) return;
  // A number of 0 means no match. Otherwise the existing row is widened: a course cancelled on
  // week 3 and now on week 4 for the same cause keeps one row holding both.
  if (const Cardinal A = FTable->ChercherAnnulation(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation)) {
    Direct()->ModifierDomaine(A, DomaineVide, ADomaineAnnulation);
  } else {
    Cardinal N = 0;
    Direct()->Creer(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaineAnnulation, N);
  }
}

void TServiceAnnulationCours::EnleverPourLeCours(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 Cardinal ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) {
  // Having no such cancellation is not an error. When these were its last weeks, ModifierDomaine
  // deletes the row.
  if (const Cardinal A = FTable->ChercherAnnulation(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation))
    Direct()->ModifierDomaine(A, ADomaineAnnulation, DomaineVide);
}

void TServiceAnnulationCours::SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) {
  const TCardinalDynArray L = FTable->AnnulationsSurDomaine(ADomaine);
  if (!L.empty()) Direct()->ModifierDomaineTableau(L, ADomaine, DomaineVide, OOT_AnnulerSiErreur);
}

void TServiceAnnulationCours::DeclarerPreventive(Cardinal ANumeroCours, const TypeDomaine& ADomaineAnnulation) {
  // The cause number has to be 0, as Creer refuses another for this kind. Declaring again for the
  // same course widens its temporary cancellation.
  AjouterPourLeCours(ANumeroCours, cacTemporaire, 0, ADomaineAnnulation);
}

void TServiceAnnulationCours::SupprimerPreventives() {
  TCardinalDynArray LTemporaires;
  std::map<Cardinal, bool> LCours;  // ascending numbers, each once
  TypeDomaine LSemaines;
  for (const Cardinal A : NumerosArticlesTels(*FTable, [](const TypeAnnulationCours& X) {
         return X.GenreCauseAnnulation == cacTemporaire;
       })) {
    // The course and weeks are noted now because the rows are deleted before the tags are handled.
    const TypeAnnulationCours X = FTable->Lire(A);
    LTemporaires.push_back(A);
    LCours[X.NumeroCours] = true;
    // The weeks of all the temporary cancellations are merged: with one on week 2 and another on
    // week 7, each course is asked about both.
    LSemaines = LSemaines + X.DomaineAnnulation;
  }
  if (LTemporaires.empty()) return;
  // Taking away the full year leaves each cancellation without a week, which makes ModifierDomaine
  // delete it along with its requests.
  Direct()->ModifierDomaineTableau(LTemporaires, DomaineAnneeComplete, DomaineVide, OOT_AnnulerSiErreur);
  if (auto Etiquettes = ServiceDeListe<IServiceRelationCoursEtiquette>(ListeProxies()))
    for (const auto& [C, _] : LCours) Etiquettes->SupprimerSiCoursNonAnnule(C, LSemaines.Semaines());
}

QV_SERVICE_LOCAL(TServiceAnnulationCours)

}  // namespace qv
