/*
 * Each service writes its own table through shared helpers: creations and modifications hand over
 * either a model record or a lambda that fills the fields. Deletions that affect other tables pass
 * a lambda to SupprimerArticleAvecCascade; it finds the records naming the item through their
 * tables' indexes or lookups, then has them moved, cleared or deleted. The services needed for
 * this come from the shared list of proxies, so one deletion can start another: an option deletes
 * its speciality links, and each link deletes its offers. Array deletions come back to the
 * service's own single deletion for each number, so both routes apply the same rules.
 */
#include "school/services/teaching/ServicesListesEtablissement.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceGenreEtablissement, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceContrat, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceLV1, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceOption, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceFiliere, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationSpecialiteOption, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationOptionEtablissement, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationSpecialiteEtablissement, TServiceDorvan)


// ---- Kinds of establishment

TServiceGenreEtablissement::TServiceGenreEtablissement(TListeProxiesServicesInvocables* AListeProxies,
                                                       TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceGenreEtablissement)) {}

// The new number is assigned only once the helper has returned, so if the creation throws, the
// caller's variable keeps its previous value. The other creations in these services work the same
// way.
void TServiceGenreEtablissement::CreerSurModele(const TypeGenreEtablissement& AGenre, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AGenre);
}

// Only the label is set; the other fields stay as the empty record has them.
void TServiceGenreEtablissement::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeGenreEtablissement& G) { G.Libelle = ALibelle; });
}

// No test for a built-in kind appears here: the refusal comes from the helper call, unlike the
// streams' Modifier, which makes a separate check first.
void TServiceGenreEtablissement::ModifierLibelle(Cardinal ANumeroGenreEtablissement, const String& ALibelle) {
  ModifierArticleVerifie(FTable, ANumeroGenreEtablissement, [&](TypeGenreEtablissement& G) { G.Libelle = ALibelle; });
}

void TServiceGenreEtablissement::Supprimer(Cardinal ANumeroGenreEtablissement) {
  const Cardinal N = ANumeroGenreEtablissement;
  // The true goes with the lists whose built-in items are refused (kinds, contracts, streams);
  // languages and options pass false. Example: kind 7 is named by establishments 3 and 12; both
  // are given the number from NumeroGenreParDefaut, then kind 7 goes. Deleting it first would
  // leave both naming a kind that no longer exists.
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    const auto* Etablissements = TableDeBase<TXiEtablissement>(BaseXi());
    const TRef<IServiceEtablissement> Service = GetServiceEtablissement(ListeProxies());
    // The list expression is evaluated once, before the first establishment is changed, so the
    // index is not queried again while the changes take establishments out of this kind.
    for (const Cardinal E : Etablissements->ListeNumerosDeChamp(Etablissements->FIndexGenre,
                                                                &TypeEtablissement::NumeroGenreEtablissement, N))
      Service->ModifierGenreEtablissement(E, FTable->NumeroGenreParDefaut());
  });
}

// ---- Contracts

TServiceContrat::TServiceContrat(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceContrat)) {}

void TServiceContrat::CreerSurModele(const TypeContrat& AContrat, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AContrat);
}

void TServiceContrat::Creer(const String& ACode, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeContrat& C) { C.Code = ACode; });
}

void TServiceContrat::Supprimer(Cardinal ANumeroContrat) {
  const Cardinal N = ANumeroContrat;
  // The refusal of the built-in contract matters for the moves below: with N equal to Defaut, each
  // record would be given the contract it already has, and would then name a deleted one.
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    TBaseXi* Base = BaseXi();
    TListeProxiesServicesInvocables* Services = ListeProxies();
    // The replacement is read once, so the groups, the GEP groups and the divisions all receive
    // the same number.
    const Cardinal Defaut = FTable->NumeroContratParDefaut();
    const auto* Groupes = TableDeBase<TXiGroupe>(Base);
    // One array call moves all the groups found. With an empty list, neither the service is
    // fetched nor the call made: a contract named by two groups and nothing else causes a single
    // call, for those two.
    if (const TCardinalDynArray L = Groupes->ListeNumerosDeChamp(Groupes->FIndexContrat, &TypeGroupe::NumeroContrat, N);
        !L.empty())
      GetServiceGroupe(Services)->ModifierContratTableau(L, Defaut, OOT_AnnulerSiErreur);
    const auto* GroupesGEP = TableDeBase<TXiGroupeGEP>(Base);
    if (const TCardinalDynArray L =
            GroupesGEP->ListeNumerosDeChamp(GroupesGEP->FIndexContrat, &TypeGroupeGEP::NumeroContrat, N);
        !L.empty())
      GetServiceGroupeGEP(Services)->ModifierContratTableau(L, Defaut, OOT_AnnulerSiErreur);
    // Each of the three tables has its own contract index and owning service. A further table
    // naming contracts would need its own block here, or its records would keep the deleted
    // number.
    const auto* Divisions = TableDeBase<TXiDivisionGEP>(Base);
    if (const TCardinalDynArray L =
            Divisions->ListeNumerosDeChamp(Divisions->FIndexContrat, &TypeDivisionGEP::NumeroContrat, N);
        !L.empty())
      GetServiceDivisionGEP(Services)->ModifierContratTableau(L, Defaut, OOT_AnnulerSiErreur);
  });
}

// ---- First modern languages

TServiceLV1::TServiceLV1(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceLV1)) {}

void TServiceLV1::CreerSurModele(const TypeLV1& ALV1, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ALV1);
}

void TServiceLV1::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeLV1& L) { L.Libelle = ALibelle; });
}

// No built-in check precedes the write, as languages have no refused items here; the stored ident
// is kept whatever the model carries.
void TServiceLV1::Modifier(Cardinal ANumeroLV1, const TypeLV1& ALV1) {
  ModifierSurModeleGardantIdent(FTable, ANumeroLV1, ALV1);
}

void TServiceLV1::Supprimer(Cardinal ANumeroLV1) {
  const Cardinal N = ANumeroLV1;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    // The links are deleted rather than moved to another language, in one array call that is
    // skipped when there are none.
    if (const TCardinalDynArray Liens = TableDeBase<TXiRelationEtablissementLV1>(BaseXi())->NumerosRelationsDeLV1(N);
        !Liens.empty())
      GetServiceRelationEtablissementLV1(ListeProxies())->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
  });
}

// ---- Options

TServiceOption::TServiceOption(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceOption)) {
  // AOption is the whole option of Modifier only (SupprimerTableau's is the array option).
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceOption::IID).get()))
    DeclarerSerialisateurArticle(Proxy, u"Modifier", u"AOption", FTable);
}

// The three texts are stored in the order given; nothing here requires them to be filled in or to
// differ.
void TServiceOption::Creer(const String& AOpt1, const String& AOpt2, const String& AOpt3, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeOption& O) {
    O.Option1 = AOpt1;
    O.Option2 = AOpt2;
    O.Option3 = AOpt3;
  });
}

void TServiceOption::Modifier(Cardinal ANumeroOption, const TypeOption& AOption) {
  ModifierSurModeleGardantIdent(FTable, ANumeroOption, AOption);
}

void TServiceOption::Supprimer(Cardinal ANumeroOption) {
  const Cardinal N = ANumeroOption;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    // The links go one at a time because their service declares no array deletion. Example: option
    // 5 has links 11 and 12, and link 11 has offers 40 and 41. Supprimer(11) removes 40 and 41,
    // then 11; Supprimer(12) follows, and option 5 goes last. Each of these calls enters
    // DansTransaction again, inside the transaction of the option's deletion.
    const TRef<IServiceRelationSpecialiteOption> Liens = GetServiceRelationSpecialiteOption(ListeProxies());
    for (const Cardinal R : TableDeBase<TXiRelationSpecialiteOption>(BaseXi())->RelationsDOption(N)) Liens->Supprimer(R);
    // The students' choices are kept and only their option is cleared, 0 standing for none.
    ModifierOrientationsEleve(this, TableDeBase<TXiOrientationEleve>(BaseXi())->OrientationsDOption(N),
                              [](TypeOrientationEleve& O) { O.NumeroOption = 0; });
  });
}

// Each number goes through Supprimer with its whole cascade; AOption is handed on to the helper,
// which receives the array and the outcome to return.
TRef<IResultat> TServiceOption::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- Streams

TServiceFiliere::TServiceFiliere(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceFiliere)) {}

void TServiceFiliere::CreerSurModele(const TypeFiliere& AFiliere, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AFiliere);
}

void TServiceFiliere::Creer(TypeGenreFiliere AGenre, const String& ALibelleCourt, const String& ALibelleLong,
                            Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeFiliere& F) {
    F.Genre = AGenre;
    F.LibelleCourt = ALibelleCourt;
    F.LibelleLong = ALibelleLong;
  });
}

void TServiceFiliere::Modifier(Cardinal ANumeroFiliere, const TypeFiliere& AFiliere) {
  // This must come before the write: ModifierSurModeleGardantIdent also serves languages and
  // options, where nothing is refused as built-in, so it cannot be relied on to protect the
  // built-in streams.
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroFiliere);
  ModifierSurModeleGardantIdent(FTable, ANumeroFiliere, AFiliere);
}

void TServiceFiliere::Supprimer(Cardinal ANumeroFiliere) {
  const Cardinal N = ANumeroFiliere;
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    const auto* Classes = TableDeBase<TXiClasse>(BaseXi());
    const TRef<IServiceClasse> Service = GetServiceClasse(ListeProxies());
    // Streams have no default item to fall back on, unlike kinds and contracts, so the classes
    // receive 0.
    for (const Cardinal C : Classes->ListeNumerosDeChamp(Classes->FIndexFiliere, &TypeClasse::NumeroFiliere, N))
      Service->ModifierFiliere(C, 0);
  });
}

TRef<IResultat> TServiceFiliere::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- Speciality/option links

TServiceRelationSpecialiteOption::TServiceRelationSpecialiteOption(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceRelationSpecialiteOption)) {}

void TServiceRelationSpecialiteOption::Creer(Cardinal ANumeroOption, Cardinal ANumeroSpecialite, Cardinal& ANumeroCree) {
  // The order of the template tables must match the field and number pairs: the option first, then
  // the speciality. Both numbers are Cardinal, so the compiler would accept them swapped, and
  // option 4 would then be looked up among the specialities.
  ANumeroCree = CreerLienVerifie<TXiOption, TXiSpecialite>(BaseXi(), FTable, &TypeRelationSpecialiteOption::NumeroOption,
                                                           ANumeroOption, &TypeRelationSpecialiteOption::NumeroSpecialite,
                                                           ANumeroSpecialite);
}

void TServiceRelationSpecialiteOption::Supprimer(Cardinal ANumeroRelationSpecialiteOption) {
  const Cardinal N = ANumeroRelationSpecialiteOption;
  DansTransaction(this, [&] {
    // The check comes first, so a refused number stops the deletion before any offer is touched.
    TXi_::VerifierArticle(FTable, N, false);
    if (const TCardinalDynArray Offres = TableDeBase<TXiRelationOptionEtablissement>(BaseXi())->OffresDeRelation(N);
        !Offres.empty())
      GetServiceRelationOptionEtablissement(ListeProxies())->SupprimerTableau(Offres, OOT_AnnulerSiErreur);
    // The link goes last, since the offers deleted above name it.
    FTable->Supprimer(N);
  });
}

// ---- Establishments' offers of speciality/option links

TServiceRelationOptionEtablissement::TServiceRelationOptionEtablissement(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationOptionEtablissement)) {}

void TServiceRelationOptionEtablissement::Creer(Cardinal ANumeroRelationSpecialiteOption, Cardinal ANumeroEtablissement,
                                                Cardinal& ANumeroCree) {
  // Here the first number is that of a speciality/option link, not of an option or a speciality:
  // an establishment offers the pair.
  ANumeroCree = CreerLienVerifie<TXiRelationSpecialiteOption, TXiEtablissement>(
      BaseXi(), FTable, &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption, ANumeroRelationSpecialiteOption,
      &TypeRelationOptionEtablissement::NumeroEtablissement, ANumeroEtablissement);
}

// No cascade is needed among these services, as none of their tables refers to an offer.
void TServiceRelationOptionEtablissement::Supprimer(Cardinal ANumeroRelationOptionEtablissement) {
  SupprimerArticleVerifie(FTable, ANumeroRelationOptionEtablissement);
}

TRef<IResultat> TServiceRelationOptionEtablissement::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                      TypeOptionOperationTableau AOption) {
  // Deleting a speciality/option link also arrives here, with OOT_AnnulerSiErreur, to remove the
  // offers of that link.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- Host establishments of the specialities

TServiceRelationSpecialiteEtablissement::TServiceRelationSpecialiteEtablissement(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationSpecialiteEtablissement)) {}

void TServiceRelationSpecialiteEtablissement::Creer(Cardinal ANumeroSpecialite, Cardinal ANumeroEtablissementAccueil,
                                                    Cardinal& ANumeroCree) {
  // The host establishment is stored in the ordinary NumeroEtablissement field; its role as host
  // appears only in the parameter's name.
  ANumeroCree = CreerLienVerifie<TXiSpecialite, TXiEtablissement>(
      BaseXi(), FTable, &TypeRelationSpecialiteEtablissement::NumeroSpecialite, ANumeroSpecialite,
      &TypeRelationSpecialiteEtablissement::NumeroEtablissement, ANumeroEtablissementAccueil);
}

void TServiceRelationSpecialiteEtablissement::Supprimer(Cardinal ANumeroRelationSpecialiteEtablissement) {
  // A refused number stops here, before the table is written. One record is deleted and no other
  // table is touched, so no transaction is opened.
  TXi_::VerifierArticle(FTable, ANumeroRelationSpecialiteEtablissement, false);
  FTable->Supprimer(ANumeroRelationSpecialiteEtablissement);
}

// Each of the eight services has one line here and one QV_DEFINIR_CLASSE line at the top; a
// service added to this group needs its place in both lists.
QV_SERVICE_LOCAL(TServiceContrat)
QV_SERVICE_LOCAL(TServiceFiliere)
QV_SERVICE_LOCAL(TServiceGenreEtablissement)
QV_SERVICE_LOCAL(TServiceLV1)
QV_SERVICE_LOCAL(TServiceOption)
QV_SERVICE_LOCAL(TServiceRelationOptionEtablissement)
QV_SERVICE_LOCAL(TServiceRelationSpecialiteEtablissement)
QV_SERVICE_LOCAL(TServiceRelationSpecialiteOption)

}  // namespace qv
