/*
 * Writes the links between forecast services and sets the two linked services to match. Creer and
 * CreerSurModele pass through CreerEtRattacher, which makes the link row and then calls Rattacher
 * inside one transaction; CreerDansNiveau does the same steps in whatever transaction its caller
 * has open. Deletion undoes only the son's side.
 */
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.h"

#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationServicesPrevisionnels, TServiceDorvan)

TServiceRelationServicesPrevisionnels::TServiceRelationServicesPrevisionnels(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationServicesPrevisionnels)) {}

void TServiceRelationServicesPrevisionnels::CreerEtRattacher(const std::function<Cardinal()>& ACreer,
                                                             Cardinal& ANumeroCree) {
  // The caller's number is 0 until the transaction has ended, so a creation that throws leaves no
  // number of an undone link behind.
  ANumeroCree = 0;
  Cardinal N = 0;
  DansTransaction(this, [&] {
    N = ACreer();
    Rattacher(N);
  });
  ANumeroCree = N;
}

// The link must already be in the table, as father and son are read from it. For father 5 and son
// 7: if 5 has no father it is set as its own, if its father is 9 it keeps 9; then 7 points to 5
// and keeps its own father flag.
void TServiceRelationServicesPrevisionnels::Rattacher(Cardinal N) {
  const TypeRelationServicesPrevisionnels L = FTable->Lire(N);
  const auto* Services = TableDeBase<TXiServicePrevisionnel>(BaseXi());
  const TRef<IServiceServicePrevisionnel> S = ServiceRecense<IServiceServicePrevisionnel>(ListeProxies());
  // The father keeps its own father (a grouping, for a member), or becomes a root.
  const Cardinal GrandPere = Services->Lire(L.NumeroServicePere).NumeroServicePere;
  S->ModifierPere(L.NumeroServicePere, true, GrandPere ? GrandPere : L.NumeroServicePere);
  S->ModifierPere(L.NumeroServiceFils, Services->Lire(L.NumeroServiceFils).EstPere, L.NumeroServicePere);
}

Cardinal TServiceRelationServicesPrevisionnels::CreerVide(Cardinal APere, Cardinal AFils) {
  return CreerArticleVide(FTable, [&](TypeRelationServicesPrevisionnels& L) {
    L.NumeroServicePere = APere;
    L.NumeroServiceFils = AFils;
  });
}

Cardinal TServiceRelationServicesPrevisionnels::CreerDansNiveau(Cardinal APere, Cardinal AFils) {
  const Cardinal N = CreerVide(APere, AFils);
  Rattacher(N);
  return N;
}

void TServiceRelationServicesPrevisionnels::CreerSurModele(const TypeRelationServicesPrevisionnels& ALien,
                                                           Cardinal& ANumeroCree) {
  CreerEtRattacher([&] { return CreerArticleSurModele(FTable, ALien); }, ANumeroCree);
}

void TServiceRelationServicesPrevisionnels::Creer(Cardinal APere, Cardinal AFils, Cardinal& ANumeroCree) {
  CreerEtRattacher([&] { return CreerVide(APere, AFils); }, ANumeroCree);
}

void TServiceRelationServicesPrevisionnels::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  // The son is read now because the link that names him is gone after the deletion. The former
  // father is left as it is.
  const Cardinal Fils = FTable->Lire(N).NumeroServiceFils;
  DansTransaction(this, [&] {
    ServiceRecense<IServiceServicePrevisionnel>(ListeProxies())->ModifierPere(Fils, true, Fils);
    FTable->Supprimer(N);
  });
}
TRef<IResultat> TServiceRelationServicesPrevisionnels::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                        TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceRelationServicesPrevisionnels)

}  // namespace qv
