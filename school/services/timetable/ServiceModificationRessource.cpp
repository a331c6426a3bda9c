// The resources' timetable changes' service. Stamping a set of weeks writes one reading of the
// clock as the date of each of its weeks, the other weeks keeping theirs. One record per (kind
// of resource, resource, kind of change): both creations refuse a second one.
#include "school/services/timetable/ServiceModificationRessource.h"

#include "core/base/DateHeure.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "services/SerialisateursArticles.h"

namespace qv {

namespace {

// Weeks outside the set keep the date they had, so one record can hold stamps from several calls.
// The moment comes as a parameter, which lets a caller give one value to many records.
void Estampiller(TypeModificationRessource& AModification, const TypeDomaine& ADomaine, TDateTime AMaintenant) {
  for (Integer s = 1; s <= 52; ++s)
    if (ADomaine.Contient(s)) AModification.DatesModification[static_cast<TypeIntervalleDomaineHebdomadaire>(s)] = AMaintenant;
}

// The record of (kind of resource, resource, g) stamped on ADomaine for each kind g of the set, in
// the enumeration's order; a missing one created with every other week's date 0.
void Marquer(TXiModificationRessource* ATable, TypeGenreRessourceEx AGenreRessourceEx,
             Cardinal ANumeroRessource, const TypeGenresModificationRessource& AGenres, const TypeDomaine& ADomaine,
             TDateTime AMaintenant) {
  for (const TypeGenreModificationRessource G : {gmrKrt, gmrKrtActualise}) {
    if (!AGenres.Contient(G)) continue;
    // ChercherModification gives 0 when there is no record. Looking first keeps one record per
    // resource and kind of change, and lets a later call on the same resource add its weeks to the
    // existing ones.
    if (const Cardinal N = ATable->ChercherModification(AGenreRessourceEx, ANumeroRessource, G)) {
      ModifierArticleExistant(ATable, N, [&](TypeModificationRessource& M) { Estampiller(M, ADomaine, AMaintenant); });
    } else {
      CreerArticleVide(ATable, [&](TypeModificationRessource& M) {
        M.GenreRessourceEx = AGenreRessourceEx;
        M.NumeroRessource = ANumeroRessource;
        M.GenreModification = G;
        // Clearing must come before stamping, or it would wipe the new dates.
        M.DatesModification = {};
        Estampiller(M, ADomaine, AMaintenant);
      });
    }
  }
}

}  // namespace

TServiceModificationRessource::TServiceModificationRessource(TListeProxiesServicesInvocables* AListeProxies,
                                                             TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceModificationRessource)) {
  // A resource number means nothing without its kind, which tells the table to look it up in; the
  // constructor declares that pairing to the service's proxy. When the proxy or the base is not of
  // the expected type, the service is built without these declarations.
  auto* Proxy =
      dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceModificationRessource::IID).get());
  auto* Base = dynamic_cast<TBaseXiDor*>(ABase);
  if (!Proxy || !Base) return;
  const std::vector<TXiClientServeur_*>* Tables = Base->AssocGenre().Tables(InfoType<TypeGenreRessourceEx>());
  // The list is a copy, left empty when the base has no tables for the kinds; the declarations are
  // made in both cases.
  const std::vector<TXiClientServeur_*> ParGenre = Tables ? *Tables : std::vector<TXiClientServeur_*>{};
  // These strings must match the names of the operations and of their parameters. The operation on
  // a course's resources is absent because it takes a course number and no kind.
  for (const char16_t* Operation : {u"Creer", u"MarquerModifieeALaDateRessourceDuGenre"})
    DeclarerParametreNumeroEtGenreArticle(Proxy, Operation, u"ANumeroRessource", ParGenre, u"AGenreRessourceEx");
}

void TServiceModificationRessource::CreerSurModele(TypeModificationRessource& AModificationRessource,
                                                   Cardinal& ANumeroCree) {
  // The check comes before the insertion because Marquer stamps just the one record the search
  // returns: a duplicate would be left with old dates.
  if (FTable->ChercherModification(AModificationRessource.GenreRessourceEx, AModificationRessource.NumeroRessource,
                                   AModificationRessource.GenreModification) != 0)
    LeverCreationImpossible(FTable);
  ANumeroCree = CreerArticleSurModele(FTable, AModificationRessource);
}

void TServiceModificationRessource::Creer(TypeGenreRessourceEx AGenreRessourceEx, Cardinal ANumeroRessource,
                                          TypeGenreModificationRessource AGenreModification,
                                          const TypeDomaine& ADomaineTraitement, Cardinal& ANumeroCree) {
  // A second record is refused even when its weeks differ; further weeks are added through
  // ModifierDatesModification or the marking operations.
  if (FTable->ChercherModification(AGenreRessourceEx, ANumeroRessource, AGenreModification) != 0)
    LeverCreationImpossible(FTable);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeModificationRessource& M) {
    M.GenreRessourceEx = AGenreRessourceEx;
    M.NumeroRessource = ANumeroRessource;
    M.GenreModification = AGenreModification;
    M.DatesModification = {};
    Estampiller(M, ADomaineTraitement, Now());
  });
}

void TServiceModificationRessource::ModifierDatesModification(Cardinal ANumeroModificationRessource,
                                                              const TypeDomaine& ADomaineTraitement) {
  ModifierArticleExistant(FTable, ANumeroModificationRessource,
                          [&](TypeModificationRessource& M) { Estampiller(M, ADomaineTraitement, Now()); });
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourceDuGenre(
    TypeGenreRessourceEx AGenreRessourceEx, Cardinal ANumeroRessource,
    const TypeGenresModificationRessource& AGenresModification, const TypeDomaine& ADomaine) {
  Marquer(FTable, AGenreRessourceEx, ANumeroRessource, AGenresModification, ADomaine, Now());
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourcesDeCours(
    Cardinal ANumeroCours, const TypeGenresModificationRessource& AGenresModification, const TypeDomaine& ADomaine) {
  // Read once before the loop, so that the resources of one course carry the identical moment.
  const TDateTime Maintenant = Now();
  auto* Liens = TableDeBase<TXiRelationCoursRessource>(BaseXi());
  for (const Cardinal L : Liens->NumerosRelationsDeCoursSurDomaine(ANumeroCours, ADomaine)) {
    const TypeRelationCoursRessource Lien = Liens->Lire(L);
    // The stamp covers the weeks common to the link and the request: a link on weeks 1 to 20 with
    // a request for 15 to 30 stamps 15 to 20. A resource linked twice to the course gets the weeks
    // of both links, since the second pass finds the record left by the first.
    Marquer(FTable, TXiModificationRessource::GenreRessourceExDeGenre(Lien.GenreRessource), Lien.NumeroRessource,
            AGenresModification, Lien.DomaineRelation * ADomaine, Maintenant);
  }
}

TRef<IResultat> TServiceModificationRessource::SupprimerTableau(const TCardinalDynArray& ATableauModificationsRessource,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauModificationsRessource, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceModificationRessource)

}  // namespace qv
