/*
 * Changes the dossier elements of the school base, singly or by array. The single operations hold
 * the rules, and the array ones run them once per number, so a rule changed there applies to both.
 * Publishing is the one change that reaches beyond the element: it goes on to the dossier's own
 * service.
 */
#include "school/services/life/ServiceElementDossier.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceElementDossier, TServicesBaseTransactionnel)

TServiceElementDossier::TServiceElementDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceElementDossier)) {}

void TServiceElementDossier::CreerSurModele(const TypeElementDossier& AElementDossier, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AElementDossier);
}

void TServiceElementDossier::ModifierPublicationWeb(Cardinal ANumeroElementDossier, Boolean AEstPublie) {
  // Filled in by the lambda below, which spares a second read of the element to learn its dossier.
  Cardinal Dossier = 0;
  ModifierArticleExistant(FTable, ANumeroElementDossier, [&](TypeElementDossier& E) {
    E.PublicationWeb = AEstPublie;
    Dossier = E.NumeroDossier;
  });
  if (!AEstPublie) return;
  TypeDossier D;
  // A dossier that cannot be read ends the test before D is looked at. Publishing elements 12 then
  // 13 of an unpublished dossier 5 calls its service for 12 only, since 13 finds it published.
  if (TableDeBase<TXiDossier>(BaseXi())->LireArticle(Dossier, D) && !D.PublicationWeb)
    ServiceRecense<IServiceDossier>(ListeProxies())->ModifierPublicationWeb(Dossier, true, false);
}

TRef<IResultat> TServiceElementDossier::ModifierPublicationWebTableau(const TCardinalDynArray& ATableauElementsDossier,
                                                                      Boolean AEstPublie,
                                                                      TypeOptionOperationTableau AOption) {
  // The lambda holds AEstPublie by reference, so it can only be run before this method returns.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauElementsDossier, AOption,
                          [&](Cardinal N) { ModifierPublicationWeb(N, AEstPublie); });
}

void TServiceElementDossier::Supprimer(Cardinal ANumeroElementDossier) {
  // The cascade step is empty because nothing else is changed with an element.
  SupprimerArticleAvecCascade(this, FTable, ANumeroElementDossier, false, [] {});
}

TRef<IResultat> TServiceElementDossier::SupprimerTableau(const TCardinalDynArray& ATableauElementsDossier,
                                                         TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauElementsDossier, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceElementDossier)

}  // namespace qv
