/*
 * Carries out the changes asked for on families, their links and generic families, and applies
 * here the rules that span more than one table. A link takes its family from the sub-family's
 * record and its permission from the kinds that family accepts, so both must exist before an
 * element can be filed. Deleting a family or a generic family hands its dependants to their own
 * services, found through the service list, before the record itself goes. The array operations
 * run the single-item methods on each number, so one item and many follow the same rules.
 */
#include "school/services/assessment/ServicesFamilles.h"

#include <algorithm>

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"
#include "tables/ResultatBase.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceFamille, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationFamille, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceFamilleGenerique, TServiceDorvan)


// ---- Families

TServiceFamille::TServiceFamille(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceFamille)) {}

// ANumeroCree is assigned from the helper's return value, so a creation that throws leaves the
// caller's variable as it was.
void TServiceFamille::Creer(const String& ANom, TypeGenresFamille AGenresFamille, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeFamille& F) {
    F.Nom = ANom;
    F.GenresFamille = AGenresFamille;
  });
}

// Only widens the set, so links already made keep a kind that their family accepts; adding a kind
// already present leaves the set unchanged.
void TServiceFamille::AjouterGenre(Cardinal ANumeroFamille, TypeGenreFamille AGenreFamille) {
  ModifierArticleExistant(FTable, ANumeroFamille, [&](TypeFamille& F) { F.GenresFamille.Inclure(AGenreFamille); });
}

void TServiceFamille::ModifierNom(Cardinal ANumeroFamille, const String& ANom) {
  ModifierArticleExistant(FTable, ANumeroFamille, [&](TypeFamille& F) { F.Nom = ANom; });
}

void TServiceFamille::ModifierGenres(Cardinal ANumeroFamille, TypeGenresFamille AGenres) {
  // The family is checked before the set, so a call with both a bad number and an empty set
  // reports the number.
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroFamille);
  if (AGenres.EstVide()) LeverModificationImpossible(FTable);
  ModifierArticleExistant(FTable, ANumeroFamille, [&](TypeFamille& F) { F.GenresFamille = AGenres; });
}

void TServiceFamille::Supprimer(Cardinal ANumeroFamille) {
  const Cardinal N = ANumeroFamille;
  // The lambda holds the dependants' deletion, and the helper places it ahead of the family's own.
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    TBaseXi* Base = BaseXi();
    TListeProxiesServicesInvocables* Services = ListeProxies();
    // Sub-families go through their service rather than straight from the table, so that service's
    // own deletion rules apply. With no sub-family the service is not even looked up.
    if (const TCardinalDynArray SousFamilles = TableDeBase<TXiSousFamille>(Base)->SousFamillesDeFamille(N);
        !SousFamilles.empty())
      GetServiceSousFamille(Services)->SupprimerTableau(SousFamilles, OOT_AnnulerSiErreur);
    // Read only after the sub-families are deleted, so the list holds just the links still there;
    // reading it earlier could pass on numbers that no longer exist.
    if (const TCardinalDynArray Liens = TableDeBase<TXiRelationFamille>(Base)->RelationsDeFamille(N); !Liens.empty())
      GetServiceRelationFamille(Services)->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceFamille::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer and so brings its own cascade of sub-families and links.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

// ---- Family links

TServiceRelationFamille::TServiceRelationFamille(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceRelationFamille)) {
  // The element's table is the one of its kind.
  DeclarerNumerosParGenre<TypeGenreFamille>(AListeProxies, IServiceRelationFamille::IID, ABaseXiDor,
                                            {{u"Creer", u"ANumeroElement"}}, u"AGenreFamilleElement");
  // The same rule for an array: the one kind in AGenreElements decides the table for all the
  // numbers. The strings repeat the method's parameter names and have to follow them if they are
  // renamed.
  DeclarerNumerosParGenre<TypeGenreFamille>(AListeProxies, IServiceRelationFamille::IID, ABaseXiDor,
                                            {{u"MettreAJourSousFamillesElements", u"ANumerosElements.Elements"}},
                                            u"AGenreElements");
}

void TServiceRelationFamille::Creer(Cardinal ANumeroSousFamille, TypeGenreFamille AGenreFamilleElement,
                                    Cardinal ANumeroElement, Cardinal& ANumeroCree) {
  TypeRelationFamille R;
  FTable->InitialiserContenu(R);
  R.NumeroSousFamille = ANumeroSousFamille;
  R.NumeroElement = ANumeroElement;
  R.GenreFamilleElement = AGenreFamilleElement;
  // The family is derived, not asked of the caller, so a new link cannot name a family other than
  // its sub-family's. For example, if sub-family 12 belongs to family 3, the link stores 12 and 3.
  R.NumeroFamille = TableDeBase<TXiSousFamille>(BaseXi())->FamilleDeSousFamille(ANumeroSousFamille);
  const auto* Familles = TableDeBase<TXiFamille>(BaseXi());
  // Checked before the family is asked for its kinds; both tests come before FTable->Creer, so a
  // refused link writes nothing.
  TXi_::VerifierArticle(Familles, R.NumeroFamille, false);
  if (!Familles->EstDeGenre(R.NumeroFamille, AGenreFamilleElement)) LeverModificationImpossible(FTable);
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationFamille::ModifierSurModele(Cardinal ANumeroRelationFamille,
                                                const TypeRelationFamille& ARelationFamille) {
  ModifierSurModeleGardantIdent(FTable, ANumeroRelationFamille, ARelationFamille);
}

void TServiceRelationFamille::Supprimer(Cardinal ANumeroRelationFamille) {
  TXi_::VerifierArticle(FTable, ANumeroRelationFamille, false);
  FTable->Supprimer(ANumeroRelationFamille);
}

TRef<IResultat> TServiceRelationFamille::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

TRef<IResultat> TServiceRelationFamille::MettreAJourSousFamillesElements(
    TypeGenreFamille AGenreElements, const TCardinalDynArray& ANumerosElements,
    const TCardinalDynArray& ANouveauxNumerosSousFamilles, const TCardinalDynArray& ANumerosSousFamillesALaisser,
    TypeOptionOperationTableau AOption) {
  const TCardinalDynArray& AGarder = ANumerosSousFamillesALaisser;
  // Example: an element linked to sub-families 1, 2 and 3, with 2 to keep and 3 and 4 as new ones.
  // The links to 1 and 3 are deleted, 2 stays, then 3 and 4 are made, 3 as a new link.
  return OperationTableau(
      this, CreerResultatBaseModificationTableauPartielle(true), TableDeBase<TXiSousFamille>(BaseXi()), ANumerosElements,
      AOption,
      [&](Cardinal E) {
        // Only links of the given kind are looked at. With an empty list to keep, all of them are
        // deleted, so two empty lists leave the element with no link of that kind.
        for (const Cardinal L : FTable->RelationsDElement(E, AGenreElements)) {
          const TypeRelationFamille R = FTable->Lire(L);
          if (std::find(AGarder.begin(), AGarder.end(), R.NumeroSousFamille) == AGarder.end()) Supprimer(L);
        }
        // Runs after the deletions because the table refuses a link made twice: a sub-family that
        // is both linked and new must lose its old link first. For the same reason a sub-family
        // listed twice, or one that is new, kept and already linked, makes the element fail.
        for (const Cardinal S : ANouveauxNumerosSousFamilles) {
          // Creer needs somewhere to put the number; it is not passed back to the caller.
          Cardinal Cree = 0;
          Creer(S, AGenreElements, E, Cree);
        }
      },
      false, false);
}

// ---- Generic families

TServiceFamilleGenerique::TServiceFamilleGenerique(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                   TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceFamilleGenerique)) {}

void TServiceFamilleGenerique::CreerSurModele(const TypeFamilleGenerique& AFamilleGenerique, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AFamilleGenerique);
}

void TServiceFamilleGenerique::Creer(TypeGenreFamilleGenerique AGenre, const String& ALibelle,
                                     Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeFamilleGenerique& F) {
    F.Genre = AGenre;
    F.Libelle = ALibelle;
    F.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceFamilleGenerique::ModifierLibelle(Cardinal ANumeroFamilleGenerique, const String& ALibelle) {
  ModifierArticleExistant(FTable, ANumeroFamilleGenerique, [&](TypeFamilleGenerique& F) { F.Libelle = ALibelle; });
}

void TServiceFamilleGenerique::Supprimer(Cardinal ANumeroFamilleGenerique) {
  const Cardinal N = ANumeroFamilleGenerique;
  // The appraisals' numbers are read inside the cascade and passed on even when there are none,
  // unlike the family's cascade, which tests for an empty list.
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    ServiceRecense<IServiceAppreciationGenerique>(ListeProxies())
        ->SupprimerTableau(TableDeBase<TXiAppreciationGenerique>(BaseXi())->GetListeAppreciationsDeFamille(N), OOT_AnnulerSiErreur);
  });
}

QV_SERVICE_LOCAL(TServiceFamille)
QV_SERVICE_LOCAL(TServiceFamilleGenerique)
QV_SERVICE_LOCAL(TServiceRelationFamille)

}  // namespace qv
