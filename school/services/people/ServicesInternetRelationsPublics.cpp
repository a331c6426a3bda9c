/*
 * Links publics to web news items and to web events, each public being known by a genre and a
 * number that counts only within that genre's table. The two services are twins, each over its own
 * relation table, and share the helpers of the unnamed namespace. A single addition checks both
 * ends of the link and then writes the relation, while an addition by array calls the single one
 * for each public. The genre is turned into a table in two places: in the constructors, which tell
 * the proxy how to carry the numbers, and at each addition.
 */
#include "school/services/people/ServicesInternetRelationsPublics.h"

#include "core/base/ResourceString.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/I_ServiceAutorisationPersonnel.h"  // CMasqueServicesBaseScolaire
#include "school/tables/contacts/TableDor_InternetEvenement.h"
#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"
#include "school/tables/contacts/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/contacts/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/core/BaseXiVlt.h"
#include "services/SerialisateursArticles.h"
#include "tables/BaseXi.h"

namespace qv {

// The %d receives the genre's ordinal, so a genre of value 3 without a table gives "Genre de
// public sans table : 3".
QV_RESOURCESTRING(SGenrePublicSansTable, u"Genre de public sans table : %d")

QV_DEFINIR_CLASSE(TServiceInternetRelationActualitePublic, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceInternetRelationEvenementPublic, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceInternetRelationActualitePublic, GetServiceInternetRelationActualitePublic)
QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceInternetRelationEvenementPublic, GetServiceInternetRelationEvenementPublic)

namespace {

// The table of the publics of the genre AGenre; a genre without table raises.
TXiClientServeur_* TableDuPublic(TBaseXi* ABase, TypeGenreInternetPublic AGenre) {
  // The cast is on a reference, so a base that is not a TBaseXiVlt raises std::bad_cast here
  // instead of giving a null pointer to test.
  TXiClientServeur_* T = dynamic_cast<TBaseXiVlt&>(*ABase).TableDuGenre(AGenre);
  // Callers use the returned table without testing it, so a null must not get past this point.
  if (!T) throw Exception(Texte(SGenrePublicSansTable, {Integer(AGenre)}));
  return T;
}

// On the proxy of AInterface: ANumeroPublic of AAjouter and each element of ATableauPublics of
// AAjouterTableau travel as articles of the table their AGenrePublic gives.
void DeclarerPublicsParGenre(TListeProxiesServicesInvocables* AListe, const TGUID& AInterface, TBaseXi* ABase,
                             const char16_t* AAjouter, const char16_t* AAjouterTableau) {
  // Without a proxy, or with one of another kind, the cast gives null and the declarations are
  // skipped silently.
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->GetProxy(AInterface).get());
  if (!Proxy) return;
  // Tables is null when nothing is associated with the genre type; the declarations below are then
  // made with an empty list of tables.
  const std::vector<TXiClientServeur_*>* Tables = ABase->AssocGenre().Tables(InfoType<TypeGenreInternetPublic>());
  const std::vector<TXiClientServeur_*> ParGenre = Tables ? *Tables : std::vector<TXiClientServeur_*>{};
  // Methods and parameters are named by plain strings that must match the interface's signatures:
  // renaming AGenrePublic or ANumeroPublic there compiles without a word but leaves these
  // declarations behind.
  DeclarerParametreNumeroEtGenreArticle(Proxy, AAjouter, u"ANumeroPublic", ParGenre, u"AGenrePublic");
  DeclarerParametreNumeroEtGenreArticle(Proxy, AAjouterTableau, u"ATableauPublics.Elements", ParGenre, u"AGenrePublic");
}

// A new relation of ATable naming the public (AGenre, ANumeroPublic) and, in its field ACible,
// the article ANumeroCible of TCible: both checked first.
template <class TCible, class TTable>
Cardinal AjouterPublic(TBaseXi* ABase, TTable* ATable, Cardinal TTable::TEnregistrement::*ACible,
                       TypeGenreInternetPublic AGenre, Cardinal ANumeroPublic, Cardinal ANumeroCible) {
  // The public is checked before the target, so when both are wrong it is the public that gets
  // reported. Nothing has been written yet at this point.
  TXi_::VerifierArticle(TableDuPublic(ABase, AGenre), ANumeroPublic, true);
  VerifierReference<TCible>(ABase, ANumeroCible, false);
  // The record is filled with the table's initial values before the three assignments, as the
  // reverse order would wipe them. Fields not named here, such as a news item's ActualiteLu, keep
  // that initial value.
  typename TTable::TEnregistrement R;
  ATable->InitialiserContenu(R);
  R.GenrePublic = AGenre;
  R.NumeroPublic = ANumeroPublic;
  // The member pointer lets one template serve both tables. Adding public 12 to news item 5 writes
  // NumeroPublic 12 and NumeroInternetActualite 5; for event 5 the same line writes
  // NumeroInternetEvenement.
  R.*ACible = ANumeroCible;
  return ATable->Creer(R);
}

// AAjouter for each public of ATableauPublics, the partial result over the genre's table.
template <class TAjouter>
TRef<IResultat> AjouterPublics(TServicesBaseTransactionnel* AService, TypeGenreInternetPublic AGenre,
                               const TCardinalDynArray& ATableauPublics, TypeOptionOperationTableau AOption,
                               TAjouter&& AAjouter) {
  // The table is resolved while the arguments are evaluated, so a genre without table raises
  // before the first public is handled: the caller gets an exception and no partial result.
  return OperationTableau(AService, TableDuPublic(AService->BaseXi(), AGenre), TGenreOperationTableau::Creation,
                          ATableauPublics, AOption, [&](Cardinal P) { AAjouter(P); });
}

}  // namespace

// The order matters: the publics' declaration asks the list for this interface's proxy and does
// nothing when it gets none, so it comes after the registration.
TServiceInternetRelationActualitePublic::TServiceInternetRelationActualitePublic(TListeProxiesServicesInvocables* AListeProxies,
                                                                                 TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiInternetRelationActualitePublic>(ABase)) {
  Recenser<IServiceInternetRelationActualitePublic>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceInternetRelationActualitePublic, AListeProxies, ABase);
  DeclarerPublicsParGenre(AListeProxies, IServiceInternetRelationActualitePublic::IID, ABase, u"AjouterPublicAActualite",
                          u"AjouterTableauPublicsAActualite");
}

// The table works on a copy, which leaves the caller's model untouched. Neither the public nor the
// news item is checked here, unlike in AjouterPublicAActualite; a refusal can come only from the
// table's Creer.
void TServiceInternetRelationActualitePublic::CreerSurModele(const TypeInternetRelationActualitePublic& A,
                                                             Cardinal& ANumeroCree) {
  TypeInternetRelationActualitePublic R = A;
  ANumeroCree = FTable->Creer(R);
}

void TServiceInternetRelationActualitePublic::AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic,
                                                                      Cardinal ANumeroPublic,
                                                                      Cardinal ANumeroInternetActualite,
                                                                      Cardinal& ANumeroCree) {
  // News items are records of TXiInternetInfosDiverses, so ANumeroInternetActualite is looked up
  // there. That type has to be spelled out because no argument of the template lets the compiler
  // deduce it.
  ANumeroCree = AjouterPublic<TXiInternetInfosDiverses>(BaseXi(), FTable, &TypeInternetRelationActualitePublic::NumeroInternetActualite,
                                                        AGenrePublic, ANumeroPublic, ANumeroInternetActualite);
}

TRef<IResultat> TServiceInternetRelationActualitePublic::AjouterTableauPublicsAActualite(
    TypeGenreInternetPublic AGenrePublic, const TCardinalDynArray& ATableauPublics, Cardinal ANumeroInternetActualite,
    TypeOptionOperationTableau AOption) {
  // Each public goes through the single addition and gets the same checks. The numbers of the
  // relations made are dropped: for publics 4 and 9 the caller learns which failed, not the
  // numbers of the new relations.
  return AjouterPublics(this, AGenrePublic, ATableauPublics, AOption, [&](Cardinal P) {
    Cardinal N = 0;
    AjouterPublicAActualite(AGenrePublic, P, ANumeroInternetActualite, N);
  });
}

// The number is the relation's, not the news item's: the read mark belongs to one public on one
// item, and setting it leaves the item's other publics as they were.
void TServiceInternetRelationActualitePublic::ModifierActualiteLu(Cardinal ANumeroInternetRelationActualitePublic,
                                                                  Boolean AActualiteLu) {
  ModifierArticleVerifie(FTable, ANumeroInternetRelationActualitePublic,
                         [&](TypeInternetRelationActualitePublic& R) { R.ActualiteLu = AActualiteLu; });
}

void TServiceInternetRelationActualitePublic::Supprimer(Cardinal ANumeroInternetRelationActualitePublic) {
  SupprimerArticleVerifie(FTable, ANumeroInternetRelationActualitePublic);
}

// The array holds relation numbers, and each passes through Supprimer, so a rule added there also
// applies to deletions by array.
TRef<IResultat> TServiceInternetRelationActualitePublic::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                          TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [&](Cardinal N) { Supprimer(N); });
}

// Same sequence as the news items' constructor. The two method names given to
// DeclarerPublicsParGenre must be this interface's own, since they are looked for on its proxy.
TServiceInternetRelationEvenementPublic::TServiceInternetRelationEvenementPublic(TListeProxiesServicesInvocables* AListeProxies,
                                                                                 TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiInternetRelationEvenementPublic>(ABase)) {
  Recenser<IServiceInternetRelationEvenementPublic>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceInternetRelationEvenementPublic, AListeProxies, ABase);
  DeclarerPublicsParGenre(AListeProxies, IServiceInternetRelationEvenementPublic::IID, ABase, u"AjouterPublicAEvenement",
                          u"AjouterTableauPublicsAEvenement");
}

void TServiceInternetRelationEvenementPublic::CreerSurModele(const TypeInternetRelationEvenementPublic& A,
                                                             Cardinal& ANumeroCree) {
  TypeInternetRelationEvenementPublic R = A;
  ANumeroCree = FTable->Creer(R);
}

void TServiceInternetRelationEvenementPublic::AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic,
                                                                      Cardinal ANumeroPublic,
                                                                      Cardinal ANumeroInternetEvenement,
                                                                      Cardinal& ANumeroCree) {
  // Here the target is checked in TXiInternetEvenement and stored in NumeroInternetEvenement; the
  // type and the field must be changed together, or a number would be checked in one table and
  // stored as a reference to another.
  ANumeroCree = AjouterPublic<TXiInternetEvenement>(BaseXi(), FTable, &TypeInternetRelationEvenementPublic::NumeroInternetEvenement,
                                                    AGenrePublic, ANumeroPublic, ANumeroInternetEvenement);
}

TRef<IResultat> TServiceInternetRelationEvenementPublic::AjouterTableauPublicsAEvenement(
    TypeGenreInternetPublic AGenrePublic, const TCardinalDynArray& ATableauPublics, Cardinal ANumeroInternetEvenement,
    TypeOptionOperationTableau AOption) {
  return AjouterPublics(this, AGenrePublic, ATableauPublics, AOption, [&](Cardinal P) {
    Cardinal N = 0;
    AjouterPublicAEvenement(AGenrePublic, P, ANumeroInternetEvenement, N);
  });
}

void TServiceInternetRelationEvenementPublic::Supprimer(Cardinal ANumeroInternetRelationEvenementPublic) {
  SupprimerArticleVerifie(FTable, ANumeroInternetRelationEvenementPublic);
}

TRef<IResultat> TServiceInternetRelationEvenementPublic::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                          TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The services are not kept here, as their constructors put them in AListe. Neither constructor
// asks for the other service, so the two lines may be swapped.
void CreerServicesInternetRelationsPublics(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  Creer<TServiceInternetRelationActualitePublic>(AListe, ABase);
  Creer<TServiceInternetRelationEvenementPublic>(AListe, ABase);
}

}  // namespace qv
