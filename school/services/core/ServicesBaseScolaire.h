// What the school base's services share: declaring to a service's proxy which parameters carry
// an article (by the parameters' names; from the interface's table of conversions through
// services/ConversionsServices.h), the operations an interface declares that are not built yet,
// and running an operation over an array of articles with a partial result.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "services/ConversionsServices.h"
#include "services/ServiceDeListe.h"
#include "services/ServicesBase.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TBaseXi;
class TBaseXiDor;
class TBaseXiVlt;
class TClasse;
class TNetBase;
class TInfosInterfaceService;
class TListeProxiesServicesInvocables;
class TServicesBaseTransactionnel;
class TXiClientServeur_;

// On the proxy of AInterface in AListe: every parameter whose name begins with "ANumero" is an
// article number of ATable (sent as its ident), every element of a parameter whose name begins
// with "ATableau" too, and the parameter named ANomEnregistrement a whole article of ATable.
void DeclarerArticlesService(TListeProxiesServicesInvocables* AListe, const TInfosInterfaceService& AInterface,
                             TXiClientServeur_* ATable, const String& ANomEnregistrement);

// Raises the exception that an operation not built yet answers, naming the interface and it.
[[noreturn]] void LeverOperationNonConstruite(const char16_t* AInterface, const char16_t* AOperation);

#define QV_PARAMETRE_NON_UTILISE_(Mode, Type, Nom) [[maybe_unused]] ::qv::TParametreService<::qv::TModeDeclare::Mode, Type> Nom
#define QV_OPERATION_NON_CONSTRUITE_(TypeResultat, Nom, ...)                                            \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_NON_UTILISE_, __VA_ARGS__)) override {       \
    ::qv::LeverOperationNonConstruite(FNomInterfaceNonConstruite, u"" #Nom);                         \
  }
// The body of a class of interface I (derived from TParent) whose every operation raises
// "not built"; the service derives from it and overrides the operations it builds.
#define QV_OPERATIONS_NON_CONSTRUITES(I, TParent)                     \
 public:                                                             \
  using TParent::TParent;                                            \
  static constexpr const char16_t* FNomInterfaceNonConstruite = u"" #I; \
  QV_METHODES_##I(QV_OPERATION_NON_CONSTRUITE_)

// Raises EOperationNonApplicable "méthode de service non implémentée sur Veltrac": the answer of
// an operation an interface declares that this product does not offer.
[[noreturn]] void LeverMethodeNonImplementeeVeltrac();

// The kinds of partial result of an array operation.
enum class TGenreOperationTableau : Byte { Creation, Modification, Suppression };

// AOperation for each number in order, each in a nested transaction level of its own inside one
// level of AService for the whole call (the call's level itself while it holds no other
// element's work): a failure (an Exception) is undone and goes into the partial result (of
// AGenre, over ATable) with its number; under OOT_AnnulerSiErreur the first one raises it and
// everything is undone. Any other exception object is re-raised. With
// ACompterSucces each element done counts one success. Gives the result the option asks for
// (none when nothing was recorded, unless OOT_ContinuerSiErreurRetourSucces); an option out of
// the enumeration raises ERangeError before anything runs.
TRef<IResultat> OperationTableau(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable,
                                 TGenreOperationTableau AGenre, const std::vector<Cardinal>& ANumeros,
                                 TypeOptionOperationTableau AOption, const std::function<void(Cardinal)>& AOperation,
                                 bool ACompterSucces = true);
// The same gathering into APartiel, a partial result of the caller's own kind (bound to ATable).
// Without AAnnulerElementEchoue an element's work done before its failure stays (no level of its
// own); the whole call is still undone when the option stops at the first error.
TRef<IResultat> OperationTableau(TServicesBaseTransactionnel* AService,
                                 const TRef<IEditionResultatOperationTableau>& APartiel, TXiClientServeur_* ATable,
                                 const std::vector<Cardinal>& ANumeros, TypeOptionOperationTableau AOption,
                                 const std::function<void(Cardinal)>& AOperation, bool ACompterSucces = true,
                                 bool AAnnulerElementEchoue = true);

// The array form of a setter of AService: (AService->*ASetter)(N, AValeur) for each number, a
// modification gathered over ATable as OperationTableau does.
template <class TService, class TClasse, class TParametre, class TValeur>
TRef<IResultat> ModifierTableauPar(TService* AService, TXiClientServeur_* ATable, const TCardinalDynArray& ANumeros,
                                   void (TClasse::*ASetter)(Cardinal, TParametre), const TValeur& AValeur,
                                   TypeOptionOperationTableau AOption, bool ACompterSucces = true) {
  return OperationTableau(AService, ATable, TGenreOperationTableau::Modification, ANumeros, AOption,
                          [&](Cardinal N) { (AService->*ASetter)(N, AValeur); }, ACompterSucces);
}

// OperationTableau's gathering into a partial result that ACreerPartiel makes, for a step whose
// elements change nothing but the base: every element first runs in the call's one level, none
// in a level of its own. When one fails (an Exception) that level is rolled back, nothing
// recorded, and the whole call runs again through OperationTableau, each element in a level of
// its own, so that what stays and what is reported are what OperationTableau leaves; under
// OOT_AnnulerSiErreur a failure that stands for an error raises at once the partial result that
// run would raise (nothing run twice). AOperation answers whether the element counts as a
// success. Only for elements that, run twice, repeat nothing outside the base (no file, journal
// line or message of their own).
TRef<IResultat> OperationTableauEnUnNiveau(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable,
                                           const std::vector<Cardinal>& ANumeros, TypeOptionOperationTableau AOption,
                                           const std::function<TRef<IEditionResultatOperationTableau>()>& ACreerPartiel,
                                           const std::function<bool(Cardinal)>& AOperation);

// OperationTableauEnUnNiveau with the deletion's partial result: ASupprimer for each number, each
// counted as a success when ACompterSucces; the same conditions on the elements.
TRef<IResultat> SupprimerTableauArticlesEnUnNiveau(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable,
                                                   const std::vector<Cardinal>& ANumeros,
                                                   TypeOptionOperationTableau AOption,
                                                   const std::function<void(Cardinal)>& ASupprimer,
                                                   bool ACompterSucces = true);

// OperationTableau with the deletion's partial result.
TRef<IResultat> SupprimerTableauArticles(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, const std::vector<Cardinal>& ANumeros,
                                         TypeOptionOperationTableau AOption,
                                         const std::function<void(Cardinal)>& ASupprimer);

// The articles of ATable, in number order, whose record ATest accepts: the lookup of a cascade
// over a table that has no index for it.
template <class TTable, class TTest>
TCardinalDynArray NumerosArticlesTels(const TTable& ATable, TTest&& ATest) {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  ATable.InitialiserParcours(LParcours);
  while (ATable.Suivant(LParcours))
    if (ATest(TTable::ArticleParcours(LParcours)->FContenu)) R.push_back(LParcours.FNumero);
  return R;
}

// A deleted article's number taken off the records of the table T of ABase whose field AChamp
// names it: their service I of AListe gets them, with 0, by its array setter AModifier under
// OOT_ContinuerSiErreur (the partial result dropped); nothing is fetched when none names it. I is
// given (the setter may be declared by an interface it extends).
template <class T, class I, class TRecord, class TDeclarant>
void RetirerNumeroDes(TBaseXi* ABase, const TListeProxiesServicesInvocables* AListe, Cardinal TRecord::*AChamp,
                      Cardinal ANumero,
                      TRef<IResultat> (TDeclarant::*AModifier)(const TCardinalDynArray&, Cardinal,
                                                               TypeOptionOperationTableau)) {
  const TCardinalDynArray Numeros =
      NumerosArticlesTels(*TableDeBase<T>(ABase), [&](const TRecord& R) { return R.*AChamp == ANumero; });
  if (Numeros.empty()) return;
  const TRef<I> S = ServiceRecense<I>(AListe);
  (static_cast<TDeclarant*>(S.get())->*AModifier)(Numeros, 0, OOT_ContinuerSiErreur);
}

// The array deletion of service I on the numbers; nothing asked of it when there are none (a
// cascade run per record, most of whose lists are empty, fetches no service for them).
template <class I, class... TArguments>
void SupprimerTableauPar(const TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros,
                         TArguments... AArguments) {
  if (!ANumeros.empty()) ServiceRecense<I>(AListe)->SupprimerTableau(ANumeros, AArguments...);
}

// A reference to a record of T (0 allowed unless AZeroAutorise is false), checked before the
// record that holds it is read: EExceptionArticleInexistant when it designates none.
template <class T>
void VerifierReference(TBaseXi* ABase, Cardinal ANumero, bool AZeroAutorise = true) {
  TXi_::VerifierArticle(TableDeBase<T>(ABase), ANumero, AZeroAutorise);
}

// The article must exist and be deletable; the table deletes it (refusing while another article
// refers to it). No cascade.
void SupprimerArticleVerifie(TXiClientServeur_* ATable, Cardinal ANumero);

// The deletion of an item of ATable: the deletable check (AVerifierSupprimable) or the existence
// check, then, in one transaction level of AService, ACascade and the item's deletion.
void SupprimerArticleAvecCascade(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, Cardinal ANumero,
                                 bool AVerifierSupprimable, const std::function<void()>& ACascade);
// The article must exist (the table's read raises otherwise): AChanger changes its record,
// which the table then checks and writes back.
template <class TTable, class TChanger>
void ModifierArticleExistant(TTable* ATable, Cardinal ANumero, TChanger&& AChanger) {
  typename TTable::TEnregistrement R;
  ATable->LireArticleExistant(ANumero, R);
  AChanger(R);
  ATable->Modifier(ANumero, R);
}
// The table's empty record, changed by AChanger, created; its number.
template <class TTable, class TChanger>
Cardinal CreerArticleVide(TTable* ATable, TChanger&& AChanger) {
  typename TTable::TEnregistrement R;
  ATable->InitialiserContenu(R);
  AChanger(R);
  return ATable->Creer(R);
}
// The record as given, created; its number.
template <class TTable>
Cardinal CreerArticleSurModele(TTable* ATable, const typename TTable::TEnregistrement& AModele) {
  typename TTable::TEnregistrement R = AModele;
  return ATable->Creer(R);
}
// A link of ATable from the table's new record with its two fields set, the table checking them.
template <class TTable, class TRecord = typename TTable::TEnregistrement>
Cardinal CreerLien(TTable* ATable, Cardinal TRecord::*AChamp1, Cardinal ANumero1, Cardinal TRecord::*AChamp2,
                   Cardinal ANumero2) {
  TRecord R;
  ATable->InitialiserContenu(R);
  R.*AChamp1 = ANumero1;
  R.*AChamp2 = ANumero2;
  return ATable->Creer(R);
}

// The same between an article of T1 and one of T2, both required to exist (0 refused:
// EExceptionArticleInexistant before anything is written).
template <class T1, class T2, class TTable, class TRecord = typename TTable::TEnregistrement>
Cardinal CreerLienVerifie(TBaseXi* ABase, TTable* ATable, Cardinal TRecord::*AChamp1, Cardinal ANumero1,
                          Cardinal TRecord::*AChamp2, Cardinal ANumero2) {
  VerifierReference<T1>(ABase, ANumero1, false);
  VerifierReference<T2>(ABase, ANumero2, false);
  return CreerLien(ATable, AChamp1, ANumero1, AChamp2, ANumero2);
}

// The article must exist and be changeable: AChanger changes its record, which the table then
// checks and writes back.
template <class TTable, class TChanger>
void ModifierArticleVerifie(TTable* ATable, Cardinal ANumero, TChanger&& AChanger) {
  TServicesBase::VerifierArticleModifiable(ATable, ANumero);
  typename TTable::TEnregistrement R;
  ATable->LireArticleExistant(ANumero, R);
  AChanger(R);
  ATable->Modifier(ANumero, R);
}
// The same with one field of the record set to AValeur.
template <class TTable, class TRecord, class TValeur, class TParametre>
void ModifierChampVerifie(TTable* ATable, Cardinal ANumero, TValeur TRecord::*AChamp, const TParametre& AValeur) {
  ModifierArticleVerifie(ATable, ANumero, [&](TRecord& R) { R.*AChamp = AValeur; });
}

// The article's record replaced by AModele but for its Ident, which stays the stored one (the
// table refuses an ident changed); a number that designates no article raises
// EExceptionArticleInexistant, nothing written.
template <class TTable>
void ModifierSurModeleGardantIdent(TTable* ATable, Cardinal ANumero, const typename TTable::TEnregistrement& AModele) {
  typename TTable::TEnregistrement R;
  ATable->LireArticleExistant(ANumero, R);
  const Cardinal LIdent = R.Ident;
  R = AModele;
  R.Ident = LIdent;
  ATable->Modifier(ANumero, R);
}

// The web events whose author is that individual (his genre and number), by the events' author
// index: the list a person's deletion hands the events' service.
TCardinalDynArray EvenementsInternetDIndividu(TBaseXi* ABase, TypeGenreIndividu AGenre, Cardinal ANumero);

// Raises the result "Modification impossible" over ATable.
[[noreturn]] void LeverModificationImpossible(TXiClientServeur_* ATable);
// Raises the result "Contexte d'appel incorrect": an argument missing or out of its bounds.
[[noreturn]] void LeverContexteIncorrect();
QV_RESOURCESTRING(SCreationImpossible, u"Création impossible")

// Raises the result "Cet article existe déjà" over ATable.
[[noreturn]] void LeverCreationImpossible(TXiClientServeur_* ATable);

// The client kinds that reach the school base's services (CMasqueServicesBaseScolaire).
Integer MasqueServicesBaseScolaire();

// The parent of the school base's services: each works on the school base (also its TBaseXi)
// and its stored base, both given at construction and outliving the list that keeps the service.
// A service registers itself in its constructor, so it is in the list the moment it exists.
class TServiceDorvan : public TServicesBaseTransactionnel {
  QV_CLASSE(TServiceDorvan)
 public:
  TServiceDorvan(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  TBaseXiDor* BaseXiDor() const noexcept { return FBaseXiDor; }
  TNetBase* NetBase() const noexcept { return FNetBase; }

 private:
  TBaseXiDor* FBaseXiDor;
  TNetBase* FNetBase;
};

// The parent of this product's own services: the same objects, the school base seen as this
// product's (its own tables).
class TServiceVlt : public TServiceDorvan {
  QV_CLASSE(TServiceVlt)
 public:
  TServiceVlt(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXiVlt);

  TBaseXiVlt* BaseXiVlt() const noexcept { return FBaseXiVlt; }

 private:
  TBaseXiVlt* FBaseXiVlt;
};

// A school base's service over one table TTable, offering I: registered under I for the school
// base's clients, with the conversions of its parameters (QV_CONVERSIONS_SERVICE(I)).
template <class I, class TTable>
class TServiceTableScolaire : public TServicesBaseTransactionnel, public virtual I {
  QV_INTERFACES(TServicesBaseTransactionnel, I)
 protected:
  TServiceTableScolaire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                        std::initializer_list<TConversionParametre> AConversions)
      : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TTable>(ABase)) {
    Recenser<I>(MasqueServicesBaseScolaire());
    DeclarerConversionsService(AListeProxies, I::InfosService(), ABase, AConversions);
  }
  // Over the table given (which a test may hold outside the base's own), for a service that
  // declares what its parameters carry itself.
  TServiceTableScolaire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, TTable* ATable)
      : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(ATable) {
    Recenser<I>(MasqueServicesBaseScolaire());
  }

  TTable* FTable;
};

// The same over one table, for a service whose parent is TServiceDorvan (the stored base and
// the school base at hand).
template <class I, class TTable>
class TServiceTableDorvan : public TServiceDorvan, public virtual I {
  QV_INTERFACES(TServiceDorvan, I)
 protected:
  TServiceTableDorvan(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor,
                      std::initializer_list<TConversionParametre> AConversions)
      : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor), FTable(TableDeBase<TTable>(ABaseXiDor)) {
    Recenser<I>(MasqueServicesBaseScolaire());
    DeclarerConversionsService(AListeProxies, I::InfosService(), ABaseXiDor, AConversions);
  }

  TTable* FTable;
};

}  // namespace qv
