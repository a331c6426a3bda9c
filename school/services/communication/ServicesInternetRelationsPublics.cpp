/*
 * Links news items and events to their publics, and keeps a read mark on the news links. The two
 * services are twins: each constructor registers its interface, then its conversions, then the
 * parameters that depend on the public's kind, and each addition is forwarded to AjouterPublic or
 * AjouterPublics of their shared base. A public is designated by a kind and a number together, the
 * kind choosing the table in which the number is looked up.
 */
#include "school/services/communication/ServicesInternetRelationsPublics.h"

#include "core/base/ResourceString.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"  // CMasqueServicesBaseScolaire
#include "school/tables/core/BaseXiVlt.h"
#include "services/SerialisateursArticles.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_RESOURCESTRING(SGenrePublicSansTable, u"Genre de public sans table : %d")

QV_DEFINIR_CLASSE(TServiceInternetRelationActualitePublic, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceInternetRelationEvenementPublic, TServicesBaseTransactionnel)

TXiClientServeur_* TableDuPublicInternet(TBaseXi* ABase, TypeGenreInternetPublic AGenre) {
  // The reference cast requires a TBaseXiVlt. A kind without a table raises below, so callers
  // never receive null.
  TXiClientServeur_* T = dynamic_cast<TBaseXiVlt&>(*ABase).TableDuGenre(AGenre);
  // The message carries the kind's numeric value: a kind of value 3 without a table gives "Genre
  // de public sans table : 3".
  if (!T) throw Exception(Texte(SGenrePublicSansTable, {Integer(AGenre)}));
  return T;
}

void DeclarerPublicsInternetParGenre(TListeProxiesServicesInvocables* AListe, const TGUID& AInterface, TBaseXi* ABase,
                                     const char16_t* AAjouter, const char16_t* AAjouterTableau) {
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->GetProxy(AInterface).get());
  // Without a generic proxy for this interface there is nothing to declare on, and the function
  // returns without raising.
  if (!Proxy) return;
  const std::vector<TXiClientServeur_*>* Tables = ABase->AssocGenre().Tables(InfoType<TypeGenreInternetPublic>());
  // When no tables are associated with the kinds, an empty list is used and the two declarations
  // are still made.
  const std::vector<TXiClientServeur_*> ParGenre = Tables ? *Tables : std::vector<TXiClientServeur_*>{};
  DeclarerParametreNumeroEtGenreArticle(Proxy, AAjouter, u"ANumeroPublic", ParGenre, u"AGenrePublic");
  // The array form applies the one kind to each element, where the line above ties it to a single
  // number.
  DeclarerParametreNumeroEtGenreArticle(Proxy, AAjouterTableau, u"ATableauPublics.Elements", ParGenre, u"AGenrePublic");
}

TServiceInternetRelationActualitePublic::TServiceInternetRelationActualitePublic(TListeProxiesServicesInvocables* AListeProxies,
                                                                                 TBaseXi* ABase)
    : TServiceRelationsPublicsInternet_(AListeProxies, ABase) {
  // Must come first: DeclarerPublicsInternetParGenre looks the proxy up by this interface's IID
  // and gives up silently when it finds none.
  Recenser<IServiceInternetRelationActualitePublic>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceInternetRelationActualitePublic, AListeProxies, ABase);
  DeclarerPublicsInternetParGenre(AListeProxies, IServiceInternetRelationActualitePublic::IID, ABase,
                                  u"AjouterPublicAActualite", u"AjouterTableauPublicsAActualite");
}

void TServiceInternetRelationActualitePublic::AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic,
                                                                      Cardinal ANumeroPublic,
                                                                      Cardinal ANumeroInternetActualite,
                                                                      Cardinal& ANumeroCree) {
  // Assigned only once AjouterPublic has returned, so an addition that raises leaves the caller's
  // variable as it was.
  ANumeroCree = AjouterPublic(AGenrePublic, ANumeroPublic, ANumeroInternetActualite);
}

TRef<IResultat> TServiceInternetRelationActualitePublic::AjouterTableauPublicsAActualite(
    TypeGenreInternetPublic AGenrePublic, const TCardinalDynArray& ATableauPublics, Cardinal ANumeroInternetActualite,
    TypeOptionOperationTableau AOption) {
  // One kind serves the whole array, so publics of two kinds take two calls.
  return AjouterPublics(AGenrePublic, ATableauPublics, ANumeroInternetActualite, AOption);
}

void TServiceInternetRelationActualitePublic::ModifierActualiteLu(Cardinal ANumeroInternetRelationActualitePublic,
                                                                  Boolean AActualiteLu) {
  // The number is that of the link, neither the news item's nor the public's, so the mark concerns
  // one public's reading of one item. No other field of the link is changed.
  ModifierArticleVerifie(FTable, ANumeroInternetRelationActualitePublic,
                         [&](TypeInternetRelationActualitePublic& R) { R.ActualiteLu = AActualiteLu; });
}

TServiceInternetRelationEvenementPublic::TServiceInternetRelationEvenementPublic(TListeProxiesServicesInvocables* AListeProxies,
                                                                                 TBaseXi* ABase)
    : TServiceRelationsPublicsInternet_(AListeProxies, ABase) {
  // The same order as for the news service, and for the same reason. The operation names passed
  // below are this interface's own and must match its methods.
  Recenser<IServiceInternetRelationEvenementPublic>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceInternetRelationEvenementPublic, AListeProxies, ABase);
  DeclarerPublicsInternetParGenre(AListeProxies, IServiceInternetRelationEvenementPublic::IID, ABase,
                                  u"AjouterPublicAEvenement", u"AjouterTableauPublicsAEvenement");
}

void TServiceInternetRelationEvenementPublic::AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic,
                                                                      Cardinal ANumeroPublic,
                                                                      Cardinal ANumeroInternetEvenement,
                                                                      Cardinal& ANumeroCree) {
  // The event takes the place of the news item as the target; as there, nothing is assigned if the
  // addition raises.
  ANumeroCree = AjouterPublic(AGenrePublic, ANumeroPublic, ANumeroInternetEvenement);
}

TRef<IResultat> TServiceInternetRelationEvenementPublic::AjouterTableauPublicsAEvenement(
    TypeGenreInternetPublic AGenrePublic, const TCardinalDynArray& ATableauPublics, Cardinal ANumeroInternetEvenement,
    TypeOptionOperationTableau AOption) {
  // AOption is handed on unchanged, and the outcome for the array comes back in the returned
  // IResultat.
  return AjouterPublics(AGenrePublic, ATableauPublics, ANumeroInternetEvenement, AOption);
}

QV_SERVICE_LOCAL(TServiceInternetRelationActualitePublic)
QV_SERVICE_LOCAL(TServiceInternetRelationEvenementPublic)

}  // namespace qv
