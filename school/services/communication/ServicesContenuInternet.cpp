// The web content's services written by hand: the deletions that take their dependants along
// (each in one transaction level, the dependants through their services), the changes of an
// author, the dishes added to a meal by array and the document links replaced whole.
#include "school/services/communication/ServiceInternetAliment.service.h"
#include "school/services/communication/ServiceInternetEnumere.service.h"
#include "school/services/communication/ServiceInternetEvenement.service.h"
#include "school/services/communication/ServiceInternetInfosDiverses.service.h"
#include "school/services/communication/ServiceInternetListeReponse.service.h"
#include "school/services/communication/ServiceInternetRelationActualiteDocJointEtablissement.service.h"
#include "school/services/communication/ServiceInternetRelationEvenementDocJointEtablissement.service.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.service.h"
#include "school/services/communication/ServiceInternetRepas.service.h"
#include "school/services/communication/ServiceInternetReponseQuest.service.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetListeReponse.h"
#include "school/tables/communication/TableDor_InternetRelationActualiteDocJointEtablissement.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {
// The dish links of a cascade, deleted through the meals' dishes service (nothing when none).
void SupprimerLiensRepasAliment(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ALiens) {
  // The service is looked up only when there are links to delete, so an article without any does
  // not depend on its being registered.
  if (ALiens.empty()) return;
  ServiceRecense<IServiceInternetRelationRepasAliment>(AListe)->SupprimerTableauRelationAlimentDuRepas(
      ALiens, OOT_AnnulerSiErreur);
}
// An array deletion of a cascade through the service I (nothing when the array is empty).
template <class I>
void SupprimerTableauDe(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros) {
  if (!ANumeros.empty()) ServiceRecense<I>(AListe)->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
}
}  // namespace

void TServiceInternetAliment::Supprimer(Cardinal ANumeroInternetAliment) {
  // The lambda queries the links when the cascade runs it, not when Supprimer is entered, so it
  // works on the table as it stands at that moment.
  SupprimerArticleAvecCascade(this, FTable, ANumeroInternetAliment, false, [&] {
    // The numbers gathered are those of the links between this dish and its meals; the meals
    // themselves are not deleted here.
    SupprimerLiensRepasAliment(ListeProxies(), TableDeBase<TXiInternetRelationRepasAliment>(BaseXi())
                                                   ->GetListeNumerosParAliment(ANumeroInternetAliment));
  });
}

void TServiceInternetRepas::Supprimer(Cardinal ANumeroInternetRepas) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroInternetRepas, false, [&] {
    // The result of AlimentsDuRepas goes to the same helper as the dish's links above, so its
    // numbers are used as link numbers, not as dish numbers. Passing dish numbers here would
    // delete unrelated links.
    SupprimerLiensRepasAliment(ListeProxies(),
                               TableDeBase<TXiInternetRelationRepasAliment>(BaseXi())->AlimentsDuRepas(ANumeroInternetRepas));
  });
}

TRef<IResultat> TServiceInternetRelationRepasAliment::AjouterTableauRelationAlimentAuRepas(
    const TCardinalDynArray& ATableauInternetAliments, Cardinal ANumeroInternetRepas, TypeOptionOperationTableau AOption) {
  // The array holds dish numbers, hence the dish table is passed and not this service's own
  // FTable. Each dish goes through the single addition, which keeps both ways of adding under the
  // same rules.
  return OperationTableau(this, TableDeBase<TXiInternetAliment>(BaseXi()), TGenreOperationTableau::Creation,
                          ATableauInternetAliments, AOption, [&](Cardinal A) {
                            Cardinal N = 0;
                            // N receives the number of the new link and is dropped: the array
                            // operation reports through its IResultat, not through the numbers
                            // created.
                            AjouterRelationAlimentAuRepas(A, ANumeroInternetRepas, N);
                          });
}

// The news items that used the list keep going without one; its answers go.
void TServiceInternetEnumere::Supprimer(Cardinal ANumeroInternetEnumere) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroInternetEnumere, false, [&] {
    // Kept as a local array and not as a reference, since the loop below changes the very field
    // this query selects on.
    const TCardinalDynArray Infos =
        TableDeBase<TXiInternetInfosDiverses>(BaseXi())->GetListeNumerosParEnumere(ANumeroInternetEnumere);
    if (!Infos.empty()) {
      const TRef<IServiceInternetInfosDiverses> Service = ServiceRecense<IServiceInternetInfosDiverses>(ListeProxies());
      // Zero takes the place of the list's number. The news item survives, so it must not go on
      // naming a list that is being deleted.
      for (const Cardinal N : Infos) Service->ModifierEnumere(N, 0);
    }
    const TCardinalDynArray Reponses =
        TableDeBase<TXiInternetListeReponse>(BaseXi())->ReponsesDeLEnumere(ANumeroInternetEnumere);
    // The answers belong to the list and go with it, one call each. An error raised by one call
    // leaves the lambda at once, and the answers after it are not attempted.
    if (!Reponses.empty()) {
      const TRef<IServiceInternetListeReponse> Service = ServiceRecense<IServiceInternetListeReponse>(ListeProxies());
      for (const Cardinal N : Reponses) Service->Supprimer(N);
    }
  });
}

TServiceInternetEvenement::TServiceInternetEvenement(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceInternetEvenement)) {
  // ANumeroIndividu names a person only together with AGenreIndividu, which decides the table the
  // number belongs to. Both operations taking the pair are declared; another operation with such a
  // pair would need its own entry here, spelled exactly like its parameters.
  DeclarerNumerosParGenre<TypeGenreIndividu>(AListeProxies, IServiceInternetEvenement::IID, ABase,
                                             {{u"Creer", u"ANumeroIndividu"}, {u"ModifierIndividu", u"ANumeroIndividu"}},
                                             u"AGenreIndividu");
}

void TServiceInternetEvenement::ModifierIndividu(Cardinal ANumeroInternetEvenement, TypeGenreIndividu AGenreIndividu,
                                                 Cardinal ANumeroIndividu) {
  // Kind and number change in the same modification. Stored separately, the old kind would for a
  // moment be paired with the new number and could designate someone else.
  ModifierArticleVerifie(FTable, ANumeroInternetEvenement, [&](TypeInternetEvenement& E) {
    E.GenreIndividu = AGenreIndividu;
    E.NumeroIndividu = ANumeroIndividu;
  });
}

void TServiceInternetEvenement::Supprimer(Cardinal ANumeroInternetEvenement) {
  // Two sorts of dependants go with the event: its links to publics and its links to joined
  // documents. Each call does nothing when its array is empty, so an event without either needs no
  // special case.
  SupprimerArticleAvecCascade(this, FTable, ANumeroInternetEvenement, false, [&] {
    SupprimerTableauDe<IServiceInternetRelationEvenementPublic>(
        ListeProxies(),
        TableDeBase<TXiInternetRelationEvenementPublic>(BaseXi())->GetListeNumerosParEvenement(ANumeroInternetEvenement));
    // These are the numbers of the link records; the joined documents themselves are not deleted
    // by this call.
    SupprimerTableauDe<IServiceInternetRelationEvenementDocJointEtablissement>(
        ListeProxies(), TableDeBase<TXiInternetRelationEvenementDocJointEtablissement>(BaseXi())
                            ->GetListeNumerosParEvenement(ANumeroInternetEvenement));
  });
}

TServiceInternetInfosDiverses::TServiceInternetInfosDiverses(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceInternetInfosDiverses)) {
  // The same pairing as for the events, but the modifying operation is called
  // ModifierNumeroIndividu here. The text must follow the method's name.
  DeclarerNumerosParGenre<TypeGenreIndividu>(
      AListeProxies, IServiceInternetInfosDiverses::IID, ABase,
      {{u"Creer", u"ANumeroIndividu"}, {u"ModifierNumeroIndividu", u"ANumeroIndividu"}}, u"AGenreIndividu");
}

void TServiceInternetInfosDiverses::ModifierNumeroIndividu(Cardinal ANumeroInternetInfosDiverses,
                                                           TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu) {
  // One modification for the two fields, for the same reason as in ModifierIndividu of the events:
  // neither has a meaning without the other.
  ModifierArticleVerifie(FTable, ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& I) {
    I.GenreIndividu = AGenreIndividu;
    I.NumeroIndividu = ANumeroIndividu;
  });
}

void TServiceInternetInfosDiverses::Supprimer(Cardinal ANumeroInternetInfosDiverses) {
  // A news item has three sorts of dependants: links to publics, links to joined documents and
  // answers to questions. A new table that refers to news items needs its own step in this lambda,
  // or its records would keep the number of a deleted item.
  SupprimerArticleAvecCascade(this, FTable, ANumeroInternetInfosDiverses, false, [&] {
    SupprimerTableauDe<IServiceInternetRelationActualitePublic>(
        ListeProxies(), TableDeBase<TXiInternetRelationActualitePublic>(BaseXi())
                            ->GetListeNumerosParActualite(ANumeroInternetInfosDiverses));
    SupprimerTableauDe<IServiceInternetRelationActualiteDocJointEtablissement>(
        ListeProxies(), TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(BaseXi())
                            ->GetListeNumerosParActualite(ANumeroInternetInfosDiverses));
    // Copied before the loop, because each Supprimer removes a record from the set that the query
    // selects. The service is fetched once for all the answers, and not at all when there are
    // none.
    const TCardinalDynArray Reponses =
        TableDeBase<TXiInternetReponseQuest>(BaseXi())->GetListeNumerosParInfosDiverses(ANumeroInternetInfosDiverses);
    if (!Reponses.empty()) {
      const TRef<IServiceInternetReponseQuest> Service = ServiceRecense<IServiceInternetReponseQuest>(ListeProxies());
      for (const Cardinal N : Reponses) Service->Supprimer(N);
    }
  });
}

void TServiceInternetRelationActualiteDocJointEtablissement::Modifier(
    Cardinal ANumeroInternetRelationActualiteDocJointEtablissement,
    const TypeInternetRelationActualiteDocJointEtablissement& AInternetRelationActualiteDocJointEtablissement) {
  // The argument is a full record and not a single field, so the caller should start from the
  // stored link and change what differs, rather than send a record filled in only partly.
  ModifierSurModeleGardantIdent(FTable, ANumeroInternetRelationActualiteDocJointEtablissement,
                                AInternetRelationActualiteDocJointEtablissement);
}

void TServiceInternetRelationEvenementDocJointEtablissement::Modifier(
    Cardinal ANumeroInternetRelationEvenementDocJointEtablissement,
    const TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement) {
  // Works as for the news items' document links: a full record is expected.
  ModifierSurModeleGardantIdent(FTable, ANumeroInternetRelationEvenementDocJointEtablissement,
                                AInternetRelationEvenementDocJointEtablissement);
}

// The list also takes in TServiceInternetListeReponse and TServiceInternetReponseQuest, which have
// no method written out above but whose interfaces the cascades call to delete answers.
QV_SERVICE_LOCAL(TServiceInternetAliment)
QV_SERVICE_LOCAL(TServiceInternetEnumere)
QV_SERVICE_LOCAL(TServiceInternetEvenement)
QV_SERVICE_LOCAL(TServiceInternetInfosDiverses)
QV_SERVICE_LOCAL(TServiceInternetListeReponse)
QV_SERVICE_LOCAL(TServiceInternetRelationActualiteDocJointEtablissement)
QV_SERVICE_LOCAL(TServiceInternetRelationEvenementDocJointEtablissement)
QV_SERVICE_LOCAL(TServiceInternetRelationRepasAliment)
QV_SERVICE_LOCAL(TServiceInternetRepas)
QV_SERVICE_LOCAL(TServiceInternetReponseQuest)

}  // namespace qv
